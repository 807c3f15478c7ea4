// The player's panel page: the screen as a canvas the stream draws on, the buttons, the keyboard
// map, the sound line and the messages. Text from the terminal is shown with textContent only.
#include "shell/WebPanel.h"

namespace shell {

// The names in data-button and in the keys map go to /press unchanged, so they must match the
// button table in WebPanel.cpp letter for letter; others are answered with 400. The canvas is
// resized only for a whole frame, because setting its size clears it and a partial frame would
// land on an empty picture. A picture that fails to load still resolves its promise, or later
// frames would wait behind it for good. The token travels in the stream's address because
// EventSource cannot set headers. The page must not contain the literal's closing sequence.
const char* const panel_page = R"page(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Kalvero terminal</title>
<style>
  body { margin: 0; background: #15161a; color: #e8e6df; font: 15px/1.4 "DejaVu Sans", sans-serif; }
  main { max-width: 800px; margin: 0 auto; padding: 10px 16px; }
  header { display: flex; justify-content: space-between; align-items: baseline; }
  h1 { font-size: 18px; margin: 0 0 8px; letter-spacing: 0.05em; }
  #link { font-size: 13px; color: #8c8; }
  #link.lost { color: #e77; }
  #screen { width: 100%; max-width: 800px; image-rendering: pixelated; background: #000; display: block;
            border: 1px solid #333; aspect-ratio: 4 / 3; }
  .row { display: flex; gap: 8px; margin-top: 10px; flex-wrap: wrap; }
  button { flex: 1; min-width: 70px; padding: 12px 6px; font: bold 15px "DejaVu Sans", sans-serif;
           color: #111; background: #d9c77e; border: 0; border-radius: 6px; cursor: pointer;
           box-shadow: 0 3px 0 #8a7a3a; }
  button:active, button.lit { transform: translateY(2px); box-shadow: 0 1px 0 #8a7a3a; background: #fff2a8; }
  button.hold { background: #9cc7e8; box-shadow: 0 3px 0 #4a7394; }
  button.start { background: #7fd37f; box-shadow: 0 3px 0 #3f8a3f; flex: 2; }
  button.quiet { background: #aaa; box-shadow: 0 3px 0 #666; }
  button small { display: block; font-weight: normal; font-size: 11px; color: #333; }
  #sound { margin-top: 12px; font-family: "DejaVu Sans Mono", monospace; color: #c9b6f2; min-height: 1.4em; }
  #messages { margin-top: 8px; font-family: "DejaVu Sans Mono", monospace; white-space: pre-wrap;
              color: #f2b6b6; }
  #messages div { border-left: 3px solid #a44; padding-left: 8px; margin-top: 4px; }
</style>
</head>
<body>
<main>
  <header><h1>KALVERO &middot; player's panel</h1><span id="link">connecting&hellip;</span></header>
  <canvas id="screen" width="640" height="480" data-seq="0"></canvas>
  <div class="row">
    <button class="hold" data-button="Hold1">HOLD 1<small>key 1</small></button>
    <button class="hold" data-button="Hold2">HOLD 2<small>key 2</small></button>
    <button class="hold" data-button="Hold3">HOLD 3<small>key 3</small></button>
    <button class="hold" data-button="Hold4">HOLD 4<small>key 4</small></button>
    <button class="hold" data-button="Hold5">HOLD 5<small>key 5</small></button>
  </div>
  <div class="row">
    <button class="quiet" data-button="Exit">EXIT<small>key P</small></button>
    <button class="quiet" data-button="Help">HELP<small>key J</small></button>
    <button data-button="Lines">LINES<small>&larr;</small></button>
    <button data-button="Bet">BET<small>&rarr;</small></button>
    <button data-button="Double">DOUBLE<small>&uarr;</small></button>
    <button class="start" data-button="Start">START<small>&darr;</small></button>
  </div>
  <div id="sound">&#9835; <span id="sound-text">(silence)</span></div>
  <div id="messages"></div>
</main>
<script>
"use strict";
const token = new URLSearchParams(location.search).get("token") || "";
const canvas = document.getElementById("screen");
const ctx = canvas.getContext("2d");
const keys = { ArrowDown: "Start", ArrowUp: "Double", ArrowLeft: "Lines", ArrowRight: "Bet",
               "1": "Hold1", "2": "Hold2", "3": "Hold3", "4": "Hold4", "5": "Hold5",
               j: "Help", J: "Help", p: "Exit", P: "Exit" };

function press(name) {
  const button = document.querySelector('button[data-button="' + name + '"]');
  if (button) { button.classList.add("lit"); setTimeout(() => button.classList.remove("lit"), 120); }
  fetch("press", { method: "POST", headers: { "X-Kalvero-Request": "page", "X-Kalvero-Token": token,
                   "Content-Type": "application/x-www-form-urlencoded" },
                   body: "button=" + encodeURIComponent(name) });
}
for (const button of document.querySelectorAll("button[data-button]")) {
  button.addEventListener("click", () => press(button.dataset.button));
}
document.addEventListener("keydown", (e) => {
  const name = e.key.length === 1 || e.key.startsWith("Arrow") ? keys[e.key] : undefined;
  if (!name || e.ctrlKey || e.altKey || e.metaKey) return;
  e.preventDefault();
  press(name);
});

// Frames are drawn in the order they came, each decoded before the next one is drawn.
let drawing = Promise.resolve();
function drawFrame(f) {
  drawing = drawing.then(() => new Promise((done) => {
    const picture = new Image();
    picture.onload = () => {
      if (f.whole && (canvas.width !== f.width || canvas.height !== f.height)) {
        canvas.width = f.width; canvas.height = f.height;
        canvas.style.aspectRatio = f.width + " / " + f.height;
      }
      ctx.drawImage(picture, f.x, f.y);
      canvas.dataset.seq = f.seq;
      done();
    };
    picture.onerror = done;
    picture.src = "data:image/png;base64," + f.png;
  }));
}

const link = document.getElementById("link");
const stream = new EventSource("events" + (token ? "?token=" + encodeURIComponent(token) : ""));
stream.onopen = () => { link.textContent = "live"; link.className = ""; };
stream.onerror = () => { link.textContent = "connection lost, retrying"; link.className = "lost"; };
stream.addEventListener("frame", (e) => drawFrame(JSON.parse(e.data)));
stream.addEventListener("sound", (e) => {
  document.getElementById("sound-text").textContent = JSON.parse(e.data);
});
stream.addEventListener("message", (e) => {
  const line = document.createElement("div");
  line.textContent = JSON.parse(e.data);
  const box = document.getElementById("messages");
  box.prepend(line);
  while (box.children.length > 5) box.lastChild.remove();
});
</script>
</body>
</html>
)page";

}  // namespace shell
