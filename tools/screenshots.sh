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
export DISPLAY="$display" XDG_CONFIG_HOME="$settings"
sleep 1
openbox >/dev/null 2>&1 &
wm=$!
"$program" >/dev/null 2>&1 &
app=$!
trap 'kill $app $wm $xvfb 2>/dev/null; wait 2>/dev/null; rm -rf "$settings"' EXIT
sleep 2
window() { timeout 15 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
shot() {  # window title, file
  local id
  id="$(window "$1")"
  xdotool windowactivate --sync "$id" 2>/dev/null || true
  sleep 1
  import -window "$id" -frame "$root/docs/$2"
  echo "docs/$2"
}
close() { xdotool key --window "$(window "$1")" alt+F4; sleep 0.5; }
open_tool() {  # button centre's y in the menu
  local menu
  menu="$(window "Didactics Menu")"
  xdotool windowactivate --sync "$menu" 2>/dev/null || true
  xdotool mousemove --window "$menu" 75 "$1" click 1
  sleep 2
}
shot "Didactics Menu" menu.png
open_tool 70
close About
xdotool key --window "$(window "Geometric Directivity")" b b a
sleep 1
shot "Geometric Directivity" geometric.png
open_tool 208
# The start-up dialog opens in the example folder with its file chosen.
dialog="$(window Open)"
xdotool windowactivate --sync "$dialog" 2>/dev/null || true
xdotool key --window "$dialog" Return
sleep 6
close About
shot "HDR Directivity" hdr.png
open_tool 346
close About
xdotool mousemove --window "$(window "View Editor")" 60 458 click 1  # RENDER, below the menu bar
sleep 5
shot "View Editor" view.png
open_tool 484
close About
xdotool windowactivate --sync "$(window "Plot Editor")" 2>/dev/null || true
sleep 1
shot "Plot Editor" plot.png
