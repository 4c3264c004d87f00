#!/usr/bin/env bash
# Installs what is needed, builds Didactics and starts it from the folder that
# holds Helps/, so the help pages resolve.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-dependencies.sh"
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDIDACTICS_TESTS=OFF -DDIDACTICS_BENCH=OFF
cmake --build "$root/build" -j"$(nproc)" --target didactics
cd "$root"
exec "$root/build/app/didactics"
