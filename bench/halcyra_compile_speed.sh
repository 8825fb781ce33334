#!/usr/bin/env bash
# Compile time of halcyra_pic18 -dump on a function with an if/else-if chain
# of N arms, for N = 100, 200 and 400 (or the counts given), and on an empty
# file, which measures the start-up (the system header). Prints the best
# wall-clock seconds of RUNS runs (default 3) per count; a time growing
# about linearly in N is the goal.
# Usage: bench/halcyra_compile_speed.sh [RUNS] [N...]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${TARVIX_BUILD_DIR:-build}/bin
runs=${1:-3}
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(100 200 400)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

chain() {
  local arms=$1 arm
  printf 'int x;\nint y;\nvoid f(void) {\n  if (x == 0) y = 0;\n'
  for ((arm = 1; arm < arms; ++arm)); do
    printf '  else if (x == %d) y = %d;\n' "$arm" "$arm"
  done
  printf '  else y = -1;\n}\n'
}

best_seconds() {
  local file=$1 best="" t0 t1 ms
  for _ in $(seq "$runs"); do
    t0=$(date +%s%N)
    (cd "$work" && "$OLDPWD/$bin/halcyra_pic18" -dump "$file" > out.txt 2>&1) || {
      echo "halcyra_pic18 failed on $file:" >&2
      tail -20 "$work/out.txt" >&2
      exit 1
    }
    t1=$(date +%s%N)
    ms=$(( (t1 - t0) / 1000000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
  done
  printf '%d.%03d' $((best / 1000)) $((best % 1000))
}

: > "$work/empty.c"
printf 'empty file: %s s (best of %s)\n' "$(best_seconds empty.c)" "$runs"
for n in "${counts[@]}"; do
  chain "$n" > "$work/chain$n.c"
  printf 'N = %-5s %s s (best of %s)\n' "$n" "$(best_seconds "chain$n.c")" "$runs"
done
