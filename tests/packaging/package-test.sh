#!/usr/bin/env bash
# Builds the Debian packages from an already-built tree, checks what they declare, unpacks them into
# a temporary root (nothing is installed into the machine's own root) and runs the unpacked terminal
# headless against the unpacked controller emulator on loopback for a few seconds: with no
# KALVERO_HOME, it must read its Game.ini from the root's etc/kalvero and its archives from the
# root's usr/share/kalvero, register, play and say goodbye when it ends, and, on a virtual display,
# say goodbye as well when SIGTERM stops it (as systemctl stop does). Then lintian and
# systemd-analyze check the packages and their units where those are installed.
#
#   package-test.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2

work=$(mktemp -d)
emulator=""
cleanup() {
  if [ -n "$emulator" ]; then kill -TERM "$emulator" 2>/dev/null || true; wait "$emulator" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "package-test: $*" >&2
  exit 1
}

# --- The packages -----------------------------------------------------------------------------------
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 || {
  cat "$work/cpack.log" >&2
  fail "cpack failed"
}
arch=$(dpkg --print-architecture)
terminal_deb="$work/out/kalvero_${version}_${arch}.deb"
tools_deb="$work/out/kalvero-tools_${version}_${arch}.deb"
[ -f "$terminal_deb" ] && [ -f "$tools_deb" ] || fail "expected kalvero and kalvero-tools $version; got: $(ls "$work/out")"

# Versions, and the libraries dpkg-shlibdeps found, as the control files say them.
for deb in "$terminal_deb" "$tools_deb"; do
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "$deb: version $(dpkg-deb -f "$deb" Version), not $version"
done
check_depends() {
  local deb=$1; shift
  local depends
  depends=$(dpkg-deb -f "$deb" Depends)
  for lib in "$@"; do
    [[ ", $depends" == *", $lib "* ]] || fail "$(basename "$deb") does not depend on $lib: $depends"
  done
}
check_depends "$terminal_deb" libc6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0
check_depends "$tools_deb" libc6 libsqlite3-0 libreadline8 libcairo2

root="$work/root"
dpkg-deb -x "$terminal_deb" "$root"
dpkg-deb -x "$tools_deb" "$root"
for package in kalvero kalvero-tools; do
  doc="$root/usr/share/doc/$package"
  [ -f "$doc/copyright" ] || fail "$package has no copyright file"
  first=$(gzip -dc "$doc/changelog.gz" | head -n 1)
  [[ "$first" == "kalvero ($version) "* ]] || fail "$package's changelog begins \"$first\", not version $version"
done
# The archives the build wrote are all in the package.
for archive in "$build"/bin/*.dat; do
  cmp -s "$archive" "$root/usr/share/kalvero/$(basename "$archive")" || fail "$(basename "$archive") is not in kalvero"
done

# --- The unpacked programs ----------------------------------------------------------------------------
"$root/usr/bin/kalvero-controller" --listen 127.0.0.1 --port 0 --raw off --ping-interval 0 \
  --db "$work/controller.db" </dev/null >"$work/emulator.log" 2>&1 &
emulator=$!
port=""
for _ in $(seq 100); do
  port=$(sed -n 's/^kalvero-controller listening on 127\.0\.0\.1:\([0-9]*\);.*/\1/p' "$work/emulator.log")
  [ -n "$port" ] && break
  kill -0 "$emulator" 2>/dev/null || break
  sleep 0.1
done
[ -n "$port" ] || { cat "$work/emulator.log" >&2; fail "the unpacked emulator did not start"; }

# The technician's Game.ini: the package's sample, pointed at the emulator as its comments say.
mkdir -p "$root/etc/kalvero"
sed -e 's/^;ControllerAddress=.*/ControllerAddress=127.0.0.1/' -e "s/^;ControllerPort=.*/ControllerPort=$port/" \
  -e 's/^;DestinationPort=.*/DestinationPort=header/' "$root/usr/share/kalvero/Game.ini" >"$root/etc/kalvero/Game.ini"
grep -q "^ControllerPort=$port" "$root/etc/kalvero/Game.ini" || fail "the sample Game.ini has no ;ControllerPort= line"

# Three seconds of play (a spin without credit, the help), then Escape.
printf '%s\n' "100 Down" "150 J" "250 Down" "300 Escape" >"$work/keys.txt"
touch "$work/before-run"
status=0
(cd "$work" && env -u KALVERO_HOME timeout 60 "$root/usr/bin/kalvero" --headless --frames "$work/frames" \
  --every 100 --keys "$work/keys.txt") >"$work/terminal.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { cat "$work/terminal.log" "$work/emulator.log" >&2; fail "the unpacked terminal ended with status $status"; }
ls "$work/frames"/*.png >/dev/null 2>&1 || fail "the unpacked terminal presented no frame"
grep -q "terminal 1 registered from .* with games 0" "$work/emulator.log" ||
  { cat "$work/emulator.log" >&2; fail "the unpacked terminal did not register with game 0"; }
for _ in $(seq 200); do
  grep -q "terminal 1 said goodbye" "$work/emulator.log" && break
  sleep 0.1
done
grep -q "terminal 1 said goodbye" "$work/emulator.log" || { cat "$work/emulator.log" >&2; fail "no goodbye from the terminal"; }
# Stopped as systemctl stop stops the kiosk service, with SIGTERM, the terminal on SDL's display (a
# virtual one here) says goodbye too and ends with status 0.
if command -v xvfb-run >/dev/null; then
  status=0
  (cd "$work" && env -u KALVERO_HOME SDL_AUDIODRIVER=dummy xvfb-run -a bash -c \
    '"$@" & echo $! >"'"$work"'/sdl.pid"; wait $!' sdl "$root/usr/bin/kalvero" --window) >"$work/sdl.log" 2>&1 &
  sdl_run=$!
  for _ in $(seq 600); do
    [ "$(grep -c "terminal 1 registered" "$work/emulator.log")" -ge 2 ] && break
    kill -0 "$sdl_run" 2>/dev/null || break
    sleep 0.1
  done
  [ "$(grep -c "terminal 1 registered" "$work/emulator.log")" -ge 2 ] ||
    { cat "$work/sdl.log" "$work/emulator.log" >&2; fail "the unpacked terminal on a display did not register"; }
  kill -TERM "$(cat "$work/sdl.pid")"
  wait "$sdl_run" || status=$?
  [ "$status" -eq 0 ] || { cat "$work/sdl.log" >&2; fail "the terminal stopped with SIGTERM ended with status $status"; }
  for _ in $(seq 200); do
    [ "$(grep -c "terminal 1 said goodbye" "$work/emulator.log")" -ge 2 ] && break
    sleep 0.1
  done
  [ "$(grep -c "terminal 1 said goodbye" "$work/emulator.log")" -ge 2 ] ||
    { cat "$work/emulator.log" >&2; fail "no goodbye from the terminal stopped with SIGTERM"; }
fi
changed=$(find "$root/usr" -newer "$work/before-run")
[ -z "$changed" ] || fail "the terminal wrote into its installation: $changed"

# --- The packages' checkers, where they are installed ---------------------------------------------------
if command -v lintian >/dev/null; then
  lintian --fail-on error "$terminal_deb" "$tools_deb" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian reports errors"; }
fi
if command -v systemd-analyze >/dev/null; then
  # The units as shipped but for their programs' paths, which point into the unpacked root here; the
  # verifier reports a key it does not know or a value it cannot parse and goes on with status 0, so
  # any word from it is a fault.
  mkdir -p "$work/units"
  for unit in kalvero.service kalvero-controller.service; do
    sed "s|=/usr/bin/|=$root/usr/bin/|" "$root/usr/lib/systemd/system/$unit" >"$work/units/$unit"
    if ! systemd-analyze verify "$work/units/$unit" >"$work/verify.log" 2>&1 || [ -s "$work/verify.log" ]; then
      cat "$work/verify.log" >&2
      fail "systemd-analyze finds faults in $unit"
    fi
  done
fi
echo "package-test: kalvero and kalvero-tools $version build, unpack, run and pass their checks"
