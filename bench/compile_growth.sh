#!/usr/bin/env bash
# How ardix_pic18's compile time grows with the size of one function and of
# a file: the best of RUNS runs (default 1) to the object at the default
# level, in processor seconds (user + system, which a loaded machine
# disturbs less than the wall clock, also shown), and the factor per
# doubling of the size (about 2 for linear growth, 4 for quadratic).
#   statements: one function of N statements `acc = acc + fK(k);`
#   file:       a generated file of N lines of typical code (PIC18F8722)
#   calls, sum, nested, string: N nested calls (the parser takes up to about
#               1,000), a sum of N terms, the sum nested to the right, a string literal
#               of N characters (the shapes that stress the peephole filter)
# Usage: bench/ardix_compile_growth.sh [RUNS] [SHAPE=N,N,...]...
#   e.g. bench/ardix_compile_growth.sh 3 statements=250,500 calls=500,1000
# Options for the compiler go in ARDIX_OPTIONS (e.g. -O1, -Oa).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(cd "${TARVIX_BUILD_DIR:-build}/bin" && pwd)
runs=${1:-1}
shift || true
specs=("$@")
[ ${#specs[@]} -gt 0 ] || specs=(statements=250,500,1000,2000 file=2000,8000
                                 calls=125,250,500,1000 sum=250,500,1000,2000
                                 string=250,500,1000,2000,4000,8000)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Prints "cpu_ms wall_ms" of the run with the least processor time.
best_ms() {
  local file=$1 device=$2 best="" wall="" times cpu
  for _ in $(seq "$runs"); do
    # shellcheck disable=SC2086
    (cd "$work" && /usr/bin/time -f '%e %U %S' -o times.txt \
        "$bin/ardix_pic18" -t "$device" ${ARDIX_OPTIONS:-} "$file" > out.txt 2>&1) || {
      echo "ardix_pic18 failed on $file:" >&2
      grep -m5 -i error "$work/out.txt" >&2 || tail -5 "$work/out.txt" >&2
      return 1
    }
    read -r -a times < "$work/times.txt"
    cpu=$(python3 -c "import sys; print(round((float(sys.argv[1]) + float(sys.argv[2])) * 1000))" \
      "${times[1]}" "${times[2]}")
    if [ -z "$best" ] || [ "$cpu" -lt "$best" ]; then
      best=$cpu
      wall=$(python3 -c "import sys; print(round(float(sys.argv[1]) * 1000))" "${times[0]}")
    fi
  done
  echo "$best $wall"
}

seconds() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }

printf '%-11s %7s %10s %8s %10s\n' shape N cpu-s growth wall-s
for spec in "${specs[@]}"; do
  shape=${spec%%=*}
  device=PIC18F452
  [ "$shape" = file ] && device=PIC18F8722
  previous="" previous_n=""
  IFS=, read -r -a sizes <<< "${spec#*=}"
  for n in "${sizes[@]}"; do
    python3 bench/ardix_growth_source.py "$shape" "$n" > "$work/$shape$n.c"
    result=$(best_ms "$shape$n.c" "$device") || exit 1
    read -r ms wall <<< "$result"
    growth=""
    if [ -n "$previous" ]; then
      # the factor per doubling of the size, whatever the step
      growth=$(python3 -c "import math, sys; a, b, m, n = map(float, sys.argv[1:]); \
print('x%.2f' % ((max(b, 1) / max(a, 1)) ** (math.log(2) / math.log(n / m))))" \
        "$previous" "$ms" "$previous_n" "$n")
    fi
    printf '%-11s %7s %10s %8s %10s\n' "$shape" "$n" "$(seconds "$ms")" "$growth" \
      "$(seconds "$wall")"
    previous=$ms previous_n=$n
  done
done
