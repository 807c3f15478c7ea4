#!/usr/bin/python3
"""The player's panel and the attendant's desk in a real browser (headless Chromium).

Starts the controller emulator with its desk and a headless terminal with its panel, all on
127.0.0.1, and drives both pages: the panel shows the terminal's picture, a credit put in at the
desk shows on the panel, a click on Start places a bet; the desk refuses requests without its
token. Screenshots of both pages go to $KALVERO_WEB_SHOTS (default: web-shots in the current
folder).

Usage: web_pages_test.py BIN_DIR
"""

import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.error
import urllib.parse
import urllib.request

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

BIN = os.path.abspath(sys.argv.pop(1)) if len(sys.argv) > 1 else os.getcwd()
TOKEN = "desk-test-token-5f1c"
WAIT_S = 60  # every wait below ends when its condition holds, at the latest after this


def free_port(kind):
    with socket.socket(socket.AF_INET, kind) as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def request(url, data=None, headers=None):
    """(status, body) of a GET, or of a POST when data is given."""
    body = None if data is None else urllib.parse.urlencode(data).encode()
    req = urllib.request.Request(url, data=body, headers=headers or {})
    try:
        with urllib.request.urlopen(req, timeout=10) as res:
            return res.status, res.read().decode()
    except urllib.error.HTTPError as e:
        return e.code, e.read().decode()


def wait_for(what, condition, timeout=WAIT_S):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


class WebPages(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp(prefix="kalvero-web-")
        home = os.path.join(cls.dir, "home")
        os.makedirs(home)
        for name in os.listdir(BIN):
            if name.endswith(".dat"):
                os.symlink(os.path.join(BIN, name), os.path.join(home, name))
        udp = free_port(socket.SOCK_DGRAM)
        cls.panel_port = free_port(socket.SOCK_STREAM)
        cls.desk_port = free_port(socket.SOCK_STREAM)
        with open(os.path.join(home, "Game.ini"), "w") as f:
            f.write("[Game]\nLocalIndex=1\n\n[Link]\nControllerAddress=127.0.0.1\n"
                    f"ControllerPort={udp}\nDestinationPort=header\n")
        token_file = os.path.join(cls.dir, "token")
        with open(token_file, "w") as f:
            f.write(TOKEN + "\n")
        cls.frames = os.path.join(cls.dir, "frames")
        env = dict(os.environ, SDL_AUDIODRIVER="dummy", KALVERO_HOME=home)
        cls.logs = [open(os.path.join(cls.dir, n), "w") for n in ("controller.log", "terminal.log")]
        cls.controller = subprocess.Popen(
            [os.path.join(BIN, "kalvero-controller"), "--listen", "127.0.0.1", "--port", str(udp), "--raw", "off",
             "--db", os.path.join(cls.dir, "controller.db"), "--web", f"127.0.0.1:{cls.desk_port}",
             "--web-token-file", token_file],
            stdin=subprocess.PIPE, stdout=cls.logs[0], stderr=subprocess.STDOUT, env=env)
        wait_for("the desk", lambda: cls.serving(cls.desk_port))
        cls.terminal = subprocess.Popen(
            [os.path.join(BIN, "kalvero"), "--headless", "--frames", cls.frames, "--every", "5", "--keep", "40",
             "--web", f"127.0.0.1:{cls.panel_port}"],
            stdin=subprocess.DEVNULL, stdout=cls.logs[1], stderr=subprocess.STDOUT, env=env)
        wait_for("the panel", lambda: cls.serving(cls.panel_port))

        options = webdriver.ChromeOptions()
        for arg in ("--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                    "--disable-background-networking", "--disable-component-update", "--disable-sync",
                    "--disable-dev-shm-usage", "--window-size=1100,1000",
                    "--user-data-dir=" + os.path.join(cls.dir, "browser")):
            options.add_argument(arg)
        if os.geteuid() == 0:
            options.add_argument("--no-sandbox")
        options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
        service = Service(executable_path=shutil.which("chromedriver") or "/usr/bin/chromedriver")
        cls.browser = webdriver.Chrome(service=service, options=options)
        cls.browser.set_script_timeout(30)
        cls.panel = cls.browser.current_window_handle
        cls.browser.get(f"http://127.0.0.1:{cls.panel_port}/")
        cls.browser.switch_to.new_window("tab")
        cls.desk = cls.browser.current_window_handle
        cls.browser.get(f"http://127.0.0.1:{cls.desk_port}/?token={TOKEN}")
        cls.shots = os.path.abspath(os.environ.get("KALVERO_WEB_SHOTS", "web-shots"))
        os.makedirs(cls.shots, exist_ok=True)

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        for p in (cls.terminal, cls.controller):
            p.terminate()
            try:
                p.wait(timeout=20)
            except subprocess.TimeoutExpired:
                p.kill()
        for log in cls.logs:
            log.close()
        shutil.rmtree(cls.dir, ignore_errors=True)

    @staticmethod
    def serving(port):
        try:
            with socket.create_connection(("127.0.0.1", port), timeout=1):
                return True
        except OSError:
            return False

    def on(self, window):
        self.browser.switch_to.window(window)

    def canvas_pixels(self, points):
        return self.browser.execute_script(
            "const c = document.getElementById('screen').getContext('2d');"
            "return arguments[0].map(([x, y]) => Array.from(c.getImageData(x, y, 1, 1).data.slice(0, 3)));",
            points)

    def meter(self, cell):
        self.on(self.desk)
        cells = self.browser.find_elements(By.ID, f"t1-m{cell}")
        return int(cells[0].text) if cells and cells[0].text else None

    def desk_click(self, name):
        self.on(self.desk)
        self.browser.find_element(By.CSS_SELECTOR, f'#terminal-1 button[name="{name}"]').click()

    def panel_click(self, name):
        self.on(self.panel)
        self.browser.find_element(By.CSS_SELECTOR, f'button[data-button="{name}"]').click()

    def test_1_panel_shows_the_terminals_picture(self):
        points = [(x, y) for x in range(5, 640, 63) for y in range(3, 480, 47)]

        def same_as_terminal():
            self.on(self.panel)
            saved = sorted(f for f in os.listdir(self.frames) if f.endswith(".png")) if os.path.isdir(
                self.frames) else []
            if not saved:
                return False
            try:
                frame = Image.open(os.path.join(self.frames, saved[-1])).convert("RGB")
                expected = [list(frame.getpixel(p)) for p in points]
            except (OSError, SyntaxError):
                return False  # the file is being written (a PNG cut short reads as a broken chunk)
            return self.canvas_pixels(points) == expected

        # The picture moves (the demonstration starts after a while); at some moment the page and the
        # terminal's newest saved frame agree on every sampled pixel.
        wait_for("the panel's picture to equal the terminal's frame", same_as_terminal)

    def test_2_credit_from_the_desk_shows_on_the_panel(self):
        wait_for("the terminal on the desk", lambda: self.meter(2) is not None)
        credit_area = [(x, y) for x in range(470, 640, 6) for y in range(2, 30, 4)]
        self.on(self.panel)
        before = self.canvas_pixels(credit_area)
        self.desk_click("insert")
        wait_for("the credit meter at the desk", lambda: self.meter(2) == 100)
        self.on(self.desk)
        self.assertIn("holds", self.browser.find_element(By.CSS_SELECTOR, "#terminal-1 .identity").get_attribute(
            "class"))
        wait_for("the credit on the panel's picture", lambda: (self.on(self.panel), self.canvas_pixels(credit_area))[1]
                 != before)

    def test_3_start_on_the_panel_spins(self):
        wait_for("credit", lambda: (self.meter(2) or 0) > 0)
        bet_before = self.meter(4)
        self.panel_click("Start")
        wait_for("a bet in the meters", lambda: (self.meter(4) or 0) > bet_before)
        self.on(self.panel)
        wait_for("a sound on the panel",
                 lambda: self.browser.find_element(By.ID, "sound-text").text not in ("", "(silence)"))
        # A moment of the spin for the picture: the reels run for about two seconds.
        self.browser.save_screenshot(os.path.join(self.shots, "panel.png"))
        self.on(self.desk)
        wait_for("the journal's credit entry", lambda: "credit" in self.browser.find_element(By.ID, "journal").text)
        self.browser.save_screenshot(os.path.join(self.shots, "desk.png"))

    def test_4_desk_refuses_requests_without_its_token(self):
        url = f"http://127.0.0.1:{self.desk_port}/"
        page = {"X-Kalvero-Request": "page"}
        cases = [
            ("page without token", url, None, {}, 401),
            ("page with a wrong token", url + "?token=x" + TOKEN, None, {}, 401),
            ("insert without token", url + "insert", {"amount": "5", "terminal": "1"}, page, 403),
            ("insert with the token only in the address", url + "insert?token=" + TOKEN,
             {"amount": "5", "terminal": "1"}, page, 403),
            ("insert without the page's header", url + "insert", {"amount": "5", "terminal": "1"},
             {"X-Kalvero-Token": TOKEN}, 403),
            ("insert naming a command", url + "insert", {"amount": "5 stop", "terminal": "1"},
             dict(page, **{"X-Kalvero-Token": TOKEN}), 400),
            ("page with the token", url + "?token=" + TOKEN, None, {}, 200),
        ]
        for name, target, data, headers, status in cases:
            with self.subTest(name):
                got, body = request(target, data, headers)
                self.assertEqual(got, status, body)
        credit = self.meter(2)
        self.assertEqual(request(url + "insert", {"amount": "5", "terminal": "1"},
                                 dict(page, **{"X-Kalvero-Token": TOKEN}))[0], 200)
        wait_for("the desk's own insert", lambda: self.meter(2) == credit + 5)


class OffLoopback(unittest.TestCase):
    """The desk bound to an address off loopback, inside a network namespace of the test's own."""

    def test_desk_off_loopback_needs_the_token(self):
        if os.geteuid() != 0 or not shutil.which("ip"):
            self.skipTest("network namespaces need root and ip")
        ns = f"kalvero-web-{os.getpid()}"
        if subprocess.run(["ip", "netns", "add", ns], capture_output=True).returncode != 0:
            self.skipTest("cannot make a network namespace")
        work = tempfile.mkdtemp(prefix="kalvero-web-ns-")
        desk = None
        try:
            run = ["ip", "netns", "exec", ns]
            subprocess.run(run + ["ip", "link", "set", "lo", "up"], check=True)
            subprocess.run(run + ["ip", "addr", "add", "10.254.0.1/32", "dev", "lo"], check=True)
            refused = subprocess.run(
                run + [os.path.join(BIN, "kalvero-controller"), "--port", "0", "--raw", "off", "--db",
                       os.path.join(work, "c.db"), "--web", "10.254.0.1:7081"],
                capture_output=True, text=True, timeout=30, stdin=subprocess.DEVNULL)
            self.assertEqual(refused.returncode, 2, refused.stderr)
            self.assertIn("needs an access token", refused.stderr)
            desk = subprocess.Popen(
                run + [os.path.join(BIN, "kalvero-controller"), "--listen", "127.0.0.1", "--port", "0", "--raw",
                       "off", "--db", os.path.join(work, "c.db"), "--web", "10.254.0.1:7081", "--web-token", TOKEN],
                stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            probe = ("import sys, urllib.request, urllib.error\n"
                     "def status(url, headers):\n"
                     "    try:\n"
                     "        return urllib.request.urlopen(urllib.request.Request(url, headers=headers),"
                     " timeout=5).status\n"
                     "    except urllib.error.HTTPError as e:\n"
                     "        return e.code\n"
                     "    except OSError:\n"
                     "        return 0\n"
                     "u = 'http://10.254.0.1:7081/'\n"
                     "print(status(u, {}), status(u, {'X-Kalvero-Token': sys.argv[1]}))\n")

            def answers():
                out = subprocess.run(run + [sys.executable, "-c", probe, TOKEN], capture_output=True, text=True,
                                     timeout=30).stdout.split()
                return out if out and out[0] != "0" else None

            self.assertEqual(wait_for("the desk in the namespace", answers), ["401", "200"])
        finally:
            if desk:
                desk.terminate()
                desk.wait(timeout=20)
            subprocess.run(["ip", "netns", "del", ns], capture_output=True)
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    unittest.main(verbosity=2)
