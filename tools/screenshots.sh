#!/usr/bin/env bash
# Takes the README's pictures: starts the built program on a virtual screen
# with a window manager, opens each tool from the menu and saves one
# screenshot of it into docs/ (menu.png, geometric.png, hdr.png, view.png,
# plot.png). Run from anywhere after a build (build/app/didactics):
#
#   tools/screenshots.sh [BUILD_FOLDER]
set -u
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build}"
program="$build/app/didactics"
[ -x "$program" ] || { echo "$program is missing: build first"; exit 1; }
missing=()
for p in xvfb xdotool imagemagick openbox; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""; [ "$(id -u)" -ne 0 ] && sudo=sudo
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
mkdir -p "$root/docs"
settings="$(mktemp -d)"  # a fresh settings store: windows open at their first places
display=":$((150 + RANDOM % 50))"
Xvfb "$display" -screen 0 1600x1000x24 >/dev/null 2>&1 &
xvfb=$!
# A point for decimals, whatever the locale of the person running it.
export DISPLAY="$display" XDG_CONFIG_HOME="$settings" LC_ALL=C.UTF-8
sleep 1
openbox >/dev/null 2>&1 &
wm=$!
"$program" >/dev/null 2>&1 &
app=$!
trap 'kill $app $wm $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$settings"' EXIT
sleep 2
window() { timeout 15 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
# Activating a window raises it above the others (the help window "About"
# opens over a tool the first time the tool becomes active), and the shot is
# cropped to that window with its frame.
shot() {  # window title, file
  local id
  id="$(window "$1")"
  [ -n "$id" ] || { echo "no window \"$1\" for docs/$2"; exit 1; }
  xdotool windowactivate --sync "$id" 2>/dev/null || true
  sleep 1
  import -window "$id" -frame "$root/docs/$2"
  echo "docs/$2"
}
open_tool() {  # button centre's y in the menu
  local menu
  menu="$(window "Didactics Menu")"
  xdotool windowactivate --sync "$menu" 2>/dev/null || true
  xdotool mousemove --window "$menu" 75 "$1" click 1
  sleep 2
}
send_keys() {  # window title, keys...
  local id
  id="$(window "$1")"
  shift
  xdotool windowactivate --sync "$id" 2>/dev/null || true
  xdotool key --window "$id" "$@"
}
shot "Didactics Menu" menu.png
open_tool 70
# The start view is tilted already: let the cut turn for a while (right
# button starts and stops it) so the ring records part of the directivity,
# and show the range band (D).
geometric="$(window "Geometric Directivity")"
xdotool windowactivate --sync "$geometric" 2>/dev/null || true
xdotool mousemove --window "$geometric" 400 300 click 3
sleep 8
xdotool click 3
send_keys "Geometric Directivity" d
sleep 1
shot "Geometric Directivity" geometric.png
open_tool 208
# The start-up dialog opens in the example folder with its file chosen.
send_keys Open Return
window "HDR Directivity" >/dev/null
sleep 6
shot "HDR Directivity" hdr.png
open_tool 346
# Enter in a parameter box (the first one has the focus) renders at once.
send_keys "View Editor" Return
sleep 6
shot "View Editor" view.png
open_tool 484
# The example on its Plots tab: spherical, four isolines up to 0.4, in a
# larger window (the plot panel follows the window's size).
plot="$(window "Plot Editor")"
xdotool windowactivate --sync "$plot" 2>/dev/null || true
xdotool mousemove --window "$plot" 98 38 click 1   # the Plots tab
sleep 0.5
xdotool mousemove --window "$plot" 40 128 click 1  # Spherical
sleep 0.5
xdotool mousemove --window "$plot" 186 97 click 1  # the isolines slider's handle
xdotool key --window "$plot" Right Right Right Right
xdotool mousemove --window "$plot" 339 133 click 1 # Maximum
xdotool key --window "$plot" ctrl+a
xdotool type --delay 30 "0.4"
xdotool key --window "$plot" Return                # Enter presses APPLY
xdotool windowsize "$plot" 1000 600
sleep 2
shot "Plot Editor" plot.png
