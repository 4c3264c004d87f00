#!/usr/bin/env bash
# The program as a screen reader meets it, in English and in Polish: a session
# bus and the accessibility bus of its own, the program opening every window
# through a lesson, and accessibility_check.py reading them over AT-SPI. The
# pictures' descriptions must differ between the languages (they are made in
# the window's language). Runs on the X display the test command provides.
#
#   accessibility_test.sh PROGRAM
set -euo pipefail
program=${1:?usage: accessibility_test.sh PROGRAM}
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
for need in dbus-run-session xdotool "$launcher"; do
  command -v "$need" >/dev/null || { echo "missing $need (tools/install-dependencies.sh installs it)"; exit 1; }
done
/usr/bin/python3 -c "import pyatspi" || { echo "missing python3-pyatspi"; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cat >"$scratch/all.didactics" <<'LESSON'
{"version": 1, "title": "Every window",
 "notes": "<p>All four tools open; <a href=\"didactics:hdr\">the HDR tool</a>.</p>",
 "open": ["geometric", "hdr", "view", "plot"], "hdr": {"folder": ""}}
LESSON
for lang in en pl; do
  mkdir -p "$scratch/$lang/config" "$scratch/$lang/runtime"
  chmod 700 "$scratch/$lang/runtime"
  # The bus, the program and the checker share one session bus, gone with it.
  LANGUAGE=$lang XDG_CONFIG_HOME="$scratch/$lang/config" XDG_RUNTIME_DIR="$scratch/$lang/runtime" \
    dbus-run-session -- bash -c '
      "$1" --launch-immediately >/dev/null 2>&1 & bus=$!
      QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$2" "$3/all.didactics" >"$3/$4/program.log" 2>&1 & app=$!
      rc=0
      /usr/bin/python3 "$5" "$3/$4/descriptions.txt" || rc=$?
      kill $app $bus 2>/dev/null; wait $app 2>/dev/null
      exit $rc' _ "$launcher" "$program" "$scratch" "$lang" "$here/accessibility_check.py" \
    || { echo "in $lang:"; cat "$scratch/$lang/program.log"; exit 1; }
  echo "$lang:"; cat "$scratch/$lang/descriptions.txt"
done
# Every picture's description is in the window's language: none is the same
# in both (they are made of the same numbers, so only the words differ).
same=$(paste "$scratch/en/descriptions.txt" "$scratch/pl/descriptions.txt" |
  awk -F'\t' '$3 == $6 { print $2 ": " $3 }')
if [ -n "$same" ]; then
  echo "descriptions not translated:"; echo "$same"; exit 1
fi
echo "passed in both languages"
