#!/usr/bin/env bash
# Installs a built tree into a temporary prefix and checks the installed
# program as a person would start it: from an unrelated folder, with no
# display. Every help page and both example sets must resolve, a figure must
# be drawn, and wrong words must end with the documented status. With a
# display (ctest under xvfb-run), the HDR window's start-up dialog must open in
# the installed example folder: a copy of its window test program in the
# installed bin/ finds its files as the installed program does.
#
#   tools/check_install.sh BUILD_FOLDER
set -euo pipefail
build="$(cd "${1:?usage: check_install.sh BUILD_FOLDER}" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
program="$prefix/bin/didactics"
mkdir "$work/elsewhere"
cd "$work/elsewhere"
display="${DISPLAY:-}"
unset DISPLAY WAYLAND_DISPLAY
failures=0
checks=0
check() {  # description, expected status, command...
  local what="$1" expected="$2" status=0
  shift 2
  checks=$((checks + 1))
  "$@" >"$work/out" 2>&1 || status=$?
  if [ "$status" -eq "$expected" ]; then
    echo "ok: $what"
  else
    echo "FAILED: $what (status $status, expected $expected)"
    cat "$work/out"
    failures=$((failures + 1))
  fi
}
check "help pages and example sets resolve" 0 "$program" --data
check "--help" 0 "$program" --help
check "--version" 0 "$program" --version
check "a figure with no display" 0 "$program" figure plot --example 3 --output "$work/plot.png"
check "the figure is a PNG" 0 grep -q PNG "$work/plot.png"
check "the HDR figure from the installed examples" 0 "$program" figure hdr --zenith 50 --output "$work/hdr.png"
check "an unknown option" 2 "$program" figure plot --colour red --output "$work/x.png"
check "an unwritable output" 1 "$program" figure view --output "$work/missing/x.png"
check "the desktop entry" 0 test -f "$prefix/share/applications/didactics.desktop"
check "the lesson file type" 0 test -f "$prefix/share/mime/packages/didactics-lesson.xml"
check "the example lessons" 0 "$program" lesson check "$prefix/share/didactics/Lessons/ridges.didactics"
check "the icon" 0 test -f "$prefix/share/icons/hicolor/48x48/apps/didactics.png"
check "the manual page, compressed" 0 gzip -t "$prefix/share/man/man1/didactics.1.gz"
check "the copyright file" 0 grep -q "^License: GPL-3+" "$prefix/share/doc/didactics/copyright"
check "the changelog, compressed" 0 gzip -t "$prefix/share/doc/didactics/changelog.gz"
window_tests="$build/tests/hdr/hdr_window_tests"
if [ -n "$display" ] && [ -x "$window_tests" ]; then
  cp "$window_tests" "$prefix/bin/"
  check "the HDR start-up dialog opens in the installed examples" 0 \
    env DISPLAY="$display" QT_QPA_PLATFORM=xcb LIBGL_ALWAYS_SOFTWARE=1 DIDACTICS_INSTALLED_CHECK=1 \
    "$prefix/bin/hdr_window_tests" --gtest_fail_if_no_tests \
    --gtest_filter='HdrWindow.InstalledStartUpDialogOpensInTheInstalledExamples'
else
  echo "not checked: the HDR start-up dialog (needs a display and the window tests built)"
fi
check "nothing written to the starting folder" 0 test -z "$(ls -A "$work/elsewhere")"
echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
