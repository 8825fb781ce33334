#!/usr/bin/env bash
# Parse time of ardix++_pic18 on a generated C source of LINES lines (default
# 2000; see generate_c_source.py). Prints the parse phase's time as the
# compiler reports it with -dev, and the whole run's wall-clock time, best
# of RUNS runs (default 5). Usage: bench/cpp_parse_speed.sh [LINES] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${TARVIX_BUILD_DIR:-build}/bin
lines=${1:-2000}
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 bench/generate_c_source.py "$lines" > "$work/generated.c"
printf 'source: %s lines, %s bytes\n' "$(wc -l < "$work/generated.c")" "$(wc -c < "$work/generated.c")"

best_parse=""
best_wall=""
for _ in $(seq "$runs"); do
  t0=$(date +%s%N)
  "$bin/ardix++_pic18" -dev -npp -obj "$work" "$work/generated.c" > "$work/out.txt" 2> "$work/err.txt" || {
    echo "ardix++_pic18 failed:" >&2
    cat "$work/err.txt" >&2
    exit 1
  }
  t1=$(date +%s%N)
  wall=$(( (t1 - t0) / 1000000 ))
  parse=$(grep -a -o 'parsing\.\.\.done ([0-9]*ms)' "$work/out.txt" | grep -o '[0-9]*')
  if [ -z "$best_parse" ] || [ "$parse" -lt "$best_parse" ]; then best_parse=$parse; fi
  if [ -z "$best_wall" ] || [ "$wall" -lt "$best_wall" ]; then best_wall=$wall; fi
done
printf 'parse:    %s ms (best of %s)\n' "$best_parse" "$runs"
printf 'run:      %s ms (best of %s)\n' "$best_wall" "$runs"
