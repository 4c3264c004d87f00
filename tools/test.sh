#!/usr/bin/env bash
# Installs what is needed, then checks the program in six ways:
#  1. builds everything (tests and benchmarks) in build/ and runs every test,
#     in the C locale and again under pl_PL.UTF-8 (a comma decimal locale),
#     that second time in a random order;
#  2. builds everything again with clang, AddressSanitizer and
#     UndefinedBehaviorSanitizer, together with the libFuzzer targets, in
#     build-asan/, and runs every test there but the Monte Carlo checks of
#     light on whole reliefs, which the plain build's runs hold;
#  3. runs each libFuzzer target of that build for 30 seconds on its seed
#     corpus (tools/fuzz.sh), two at a time;
#  4. builds the View Editor's model tests with ThreadSanitizer in
#     build-tsan/ and runs them;
#  5. builds the Debian package from the install rules (cpack), shows the
#     dependencies it declares and lintian's report on it (an error or a
#     warning fails the step);
#  6. checks the format of the C++ files changed since the previous commit
#     (all tracked ones where there is none; DIDACTICS_FORMAT_BASE=<commit>
#     names another base).
# Window and OpenGL tests run on a virtual X display, one at a time; the
# model tests run beside them, as many as there are cores. The compiler cache
# (ccache) is kept between runs. Every step runs even when an earlier one
# failed and prints its time; the last line is CTest's summary of step 1's
# run in the C locale, and the exit status is non-zero if any step failed.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/tools/install-dependencies.sh" || exit 1

jobs="$(nproc)"
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  # Paths inside the tree are hashed relative to it, so another clone of the
  # project finds what this one compiled.
  export CCACHE_BASEDIR="$root"
fi
xvfb=(xvfb-run -a -s "-screen 0 1280x1024x24")
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
failed=()
summary="no summary: the main build failed"

step() {
  local name="$1" start=$SECONDS
  shift
  echo "=== $name"
  if "$@"; then
    echo "=== $name: ok ($((SECONDS - start)) s)"
  else
    echo "=== $name: FAILED ($((SECONDS - start)) s)"
    failed+=("$name")
  fi
}

configure() {  # folder, then CMake arguments
  local folder="$1"
  shift
  cmake -S "$root" -B "$root/$folder" -G Ninja "${launcher[@]}" "$@" >/dev/null
}

main_build() {
  configure build -DCMAKE_BUILD_TYPE=Release &&
    cmake --build "$root/build" -j"$jobs"
}

main_tests() {
  local log="$root/build/ctest-main.log" status
  (cd "$root/build" && "${xvfb[@]}" ctest --output-on-failure -j"$jobs") 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  summary="$(grep -E '[0-9]+% tests passed' "$log" | tail -1)"
  return "$status"
}

ensure_locale() {  # e.g. pl_PL.UTF-8
  local language="${1%%.*}"
  if ! locale -a 2>/dev/null | grep -qix "$language.utf8"; then
    $sudo localedef -i "$language" -f UTF-8 "$1"
  fi
}

# CTest's report without the lines of passed tests.
failures_only() {
  grep -vE '^ *[0-9]+/[0-9]+ Test +#[0-9]+: .* Passed +[0-9.]+ sec$'
}

# The second run takes the tests in a random order, so a test that needs
# another to have run first (or not yet) fails here at once.
polish_tests() {
  ensure_locale pl_PL.UTF-8 || return 1
  (cd "$root/build" &&
    LANG=pl_PL.UTF-8 LC_ALL=pl_PL.UTF-8 "${xvfb[@]}" ctest --output-on-failure -j"$jobs" \
      --schedule-random) 2>&1 |
    failures_only
}

# The Debian package from the install rules, and the dependencies it declares.
package_check() {
  local deb info
  rm -f "$root"/build/didactics_*.deb
  (cd "$root/build" && cpack -G DEB >/dev/null) || return 1
  deb="$(ls "$root"/build/didactics_*.deb)" || return 1
  info="$(dpkg-deb --info "$deb")" || return 1
  echo "$info" | grep -E '^ (Package|Version|Installed-Size|Depends|Recommends):'
  echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) KiB"
  echo "$info" | grep -q '^ Depends:.*libqt6widgets6' || {
    echo "package: the Qt widgets library is missing from its dependencies"
    return 1
  }
  # Debian's own checks of the package; an error or a warning fails the step,
  # the notes (I:) are shown for the reader.
  echo "lintian's report:"
  lintian --display-info --fail-on error,warning "$deb" 2>&1 |
    grep -v 'running with root privileges' | sed 's/^/  /'
  local status=${PIPESTATUS[0]}
  [ "$status" -eq 0 ] && echo "lintian: no error, no warning"
  return "$status"
}

asan_build() {
  # The HDR example data sets the plain build computed (the same bits): under
  # the sanitizers computing them again takes many minutes.
  local examples=()
  if [ -f "$root/build/app/HDR_example/HDR.Example" ]; then
    examples=(-DDIDACTICS_HDR_EXAMPLES_FROM="$root/build/app/HDR_example")
  fi
  CXX=clang++ configure build-asan -DCMAKE_BUILD_TYPE=Release \
    -DDIDACTICS_SANITIZE=address,undefined -DDIDACTICS_FUZZ=ON -DDIDACTICS_BENCH=OFF \
    "${examples[@]}" &&
    cmake --build "$root/build-asan" -j"$jobs"
}

asan_tests() {
  # Mesa's software driver is unloaded before the leak check runs, and what
  # its globals held would then show as leaks from an unknown module, which no
  # suppression can name. Loaded first, it stays until the end.
  local driver preload=""
  driver="$(ls /usr/lib/*/dri/swrast_dri.so 2>/dev/null | head -1)"
  [ -n "$driver" ] && preload="$driver"
  (cd "$root/build-asan" &&
    LD_PRELOAD="$preload" \
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:verify_asan_link_order=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS="suppressions=$root/tools/lsan.supp:print_suppressions=0" \
    "${xvfb[@]}" ctest --output-on-failure -j"$jobs" -E "$heavy_under_sanitizers") 2>&1 |
    failures_only
}

# The Monte Carlo checks of the light transport on whole reliefs (white
# furnaces, grazing convergence, the V-groove closed form) run in both runs of
# the plain build; under the sanitizers each takes minutes of every core. The
# transport's code stays checked there by its smaller tests (flat relief,
# reciprocity, the same bits for any thread count, shadows).
heavy_under_sanitizers='^(ReliefTransport\.(WhiteMatteReliefSendsBackAllTheLight|WhiteGlossyReliefLosesLittleAndCreatesNothing|GrazingDirectionsConvergeAtTheDefaultSampling)|Reflectance\.(WhiteMatteReliefSendsBackAllTheLightOnTheMesh|VGrooveDataSetAgreesWithTheClosedFormAtEverySourceNode))$'

tsan() {
  configure build-tsan -DCMAKE_BUILD_TYPE=Release -DDIDACTICS_SANITIZE=thread \
    -DDIDACTICS_GUI=OFF -DDIDACTICS_BENCH=OFF &&
    cmake --build "$root/build-tsan" -j"$jobs" --target view_model_test || return 1
  local test
  test="$(find "$root/build-tsan" -type f -executable -name view_model_test | head -1)"
  TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 "$test" --gtest_brief=1
}

fuzz() {
  DIDACTICS_FUZZ_JOBS="$jobs" "$root/tools/fuzz.sh" "$root/build-asan" 30
}

format_check() {
  local files=() status=0
  cd "$root" || return 1
  if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    echo "format: not a git work tree, nothing to compare"
    return 0
  fi
  local base="${DIDACTICS_FORMAT_BASE:-}"
  if [ -z "$base" ] && git rev-parse -q --verify HEAD~1 >/dev/null; then base=HEAD~1; fi
  if [ -n "$base" ]; then
    echo "format: C++ files changed since $base"
    mapfile -t files < <(git diff --name-only --diff-filter=d "$base" -- \
      '*.cpp' '*.h' '*.hpp' '*.cc')
  else
    echo "format: no earlier commit here, every tracked C++ file"
    mapfile -t files < <(git ls-files -- '*.cpp' '*.h' '*.hpp' '*.cc')
  fi
  for f in "${files[@]}"; do
    [ -f "$f" ] || continue
    clang-format --dry-run -Werror "$f" || status=1
  done
  echo "format: ${#files[@]} files checked"
  return $status
}

start=$SECONDS
step "build (Release)" main_build
if [ ${#failed[@]} -eq 0 ]; then
  step "tests (Release, C locale)" main_tests
  step "tests (Release, pl_PL.UTF-8)" polish_tests
  step "Debian package" package_check
fi
asan_name="build (clang, AddressSanitizer + UndefinedBehaviorSanitizer, fuzz targets)"
step "$asan_name" asan_build
if [[ " ${failed[*]} " != *" $asan_name "* ]]; then
  step "tests (AddressSanitizer + UndefinedBehaviorSanitizer)" asan_tests
  step "fuzzing, 30 s per target" fuzz
fi
step "ThreadSanitizer (View Editor model)" tsan
step "format" format_check
echo "=== all steps: $((SECONDS - start)) s"
if [ ${#failed[@]} -gt 0 ]; then
  echo "=== failed steps: ${failed[*]}"
fi
echo "$summary"
[ ${#failed[@]} -eq 0 ]
