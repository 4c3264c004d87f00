#!/usr/bin/env bash
# Runs every libFuzzer target built in a build folder for a while on its seed
# corpus, and reports executions and coverage per target.
#   tools/fuzz.sh <build-folder> [seconds per target, default 30]
# DIDACTICS_FUZZ_JOBS=<n> runs n targets at a time (default 1).
# Targets are the executables named fuzz_* anywhere in the build folder; the
# seeds of target T live in fuzz/<folder>/corpus/T/. New inputs go to a
# scratch folder, so the seeds in the repository stay as they are; a finding
# is kept there and named in the report.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:?usage: tools/fuzz.sh <build-folder> [seconds]}"
seconds="${2:-30}"
scratch="$(mktemp -d "${TMPDIR:-/tmp}/didactics-fuzz.XXXXXX")"

mapfile -t targets < <(find "$build" -type f -executable -name 'fuzz_*' | sort)
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no fuzz_* targets in $build"
  exit 1
fi

jobs="${DIDACTICS_FUZZ_JOBS:-1}"

# Runs one target; its report lines go to report.txt, its status to status.
run_target() {
  local target="$1" name work seeds=() dir log status runs cov
  name="$(basename "$target")"
  work="$scratch/$name"
  mkdir -p "$work/corpus" "$work/findings"
  for dir in "$root"/fuzz/*/corpus/"$name"; do
    [ -d "$dir" ] && seeds+=("$dir")
  done
  log="$work/log.txt"
  "$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$work/findings/" "$work/corpus" "${seeds[@]}" >"$log" 2>&1
  status=$?
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  cov="$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1)"
  {
    if [ $status -eq 0 ]; then
      echo "fuzz: $name ok: ${runs:-?} executions in ${seconds} s, ${cov:-no coverage line}"
    else
      echo "fuzz: $name FAILED (exit $status) after ${runs:-?} executions; findings in $work/findings"
      grep -m1 -A15 -E '^==[0-9]+==|runtime error|deadly signal' "$log" || tail -20 "$log"
    fi
  } >"$work/report.txt"
  echo "$status" >"$work/status"
}

for target in "${targets[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
  run_target "$target" &
done
wait

failures=0
for target in "${targets[@]}"; do
  work="$scratch/$(basename "$target")"
  cat "$work/report.txt"
  [ "$(cat "$work/status")" = 0 ] || failures=$((failures + 1))
done
[ $failures -eq 0 ] && rm -rf "$scratch"
exit $((failures > 0))
