#!/usr/bin/env bash
# Compile time of halcyra_pic18 on one large function: a switch of N cases
# (`case k: y = ...; break;`), a sum of N terms (`x = x+x+...+x;`), and,
# when KINDS asks for them, a chain of N else-ifs, N straight-line
# statements, N locals and N nested ifs, for N = 250, 500, 1000, 2000 and
# 4000 (or the counts given), at -O0 and at the default level; "mixed" is N
# statements of those kinds in turn. Prints the best seconds of RUNS runs (default 1),
# wall-clock and CPU, and the growth factor of the CPU time against the
# previous count, so that a time growing faster than the size is visible
# at a glance: at most about 2 per doubling is the goal. A count the compiler refuses (a sum nests
# one level per term, and the parser guards its stack) prints its error.
# Usage: bench/halcyra_large_functions.sh [RUNS] [N...]
#   TARVIX_BUILD_DIR (default build) names the build folder; COMPILER
#   (default halcyra_pic18) the compiler; KINDS (default "switch sum") the
#   shapes, out of switch sum chain straight locals nested mixed.
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(cd "${TARVIX_BUILD_DIR:-build}/bin" && pwd)
compiler=${COMPILER:-halcyra_pic18}
runs=${1:-1}
shift || true
counts=("$@")
[ ${#counts[@]} -gt 0 ] || counts=(250 500 1000 2000 4000)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

switch_source() {
  local cases=$1 k
  printf 'int x;\nint y;\nvoid f(void) {\n  switch (x) {\n'
  for ((k = 0; k < cases; ++k)); do printf '  case %d: y = %d; break;\n' "$k" $((k * 3 + 1)); done
  printf '  default: y = -1;\n  }\n}\n'
}

sum_source() {
  local terms=$1 k
  printf 'int x;\nvoid f(void) {\n  x = x'
  for ((k = 1; k < terms; ++k)); do printf '+x'; done
  printf ';\n}\n'
}

chain_source() {
  local arms=$1 k
  printf 'int x;\nint y;\nvoid f(void) {\n  if (x == 0) y = 0;\n'
  for ((k = 1; k < arms; ++k)); do printf '  else if (x == %d) y = %d;\n' "$k" "$k"; done
  printf '  else y = -1;\n}\n'
}

straight_source() {
  local statements=$1 k
  printf 'int x;\nint y;\nvoid f(void) {\n'
  for ((k = 0; k < statements; ++k)); do printf '  y = y + x;\n  x = y ^ x;\n'; done
  printf '}\n'
}

locals_source() {
  local count=$1 k
  printf 'int x;\nint y;\nvoid f(void) {\n'
  for ((k = 0; k < count; ++k)); do printf '  int v%d = x;\n' "$k"; done
  for ((k = 0; k < count; ++k)); do printf '  y = y + v%d;\n' "$k"; done
  printf '}\n'
}

# N statements of the kinds a real function mixes: assignments, ifs with
# an else, a small switch and a loop, in turn.
mixed_source() {
  local statements=$1 k
  printf 'int x;\nint y;\nunsigned char i;\nvoid f(void) {\n'
  for ((k = 0; k < statements; k += 4)); do
    printf '  y = y + x * %d;\n' "$k"
    printf '  if (y > %d) x = x - 1; else x = x + 2;\n' "$k"
    printf '  switch (x & 3) { case 0: y ^= %d; break; case 1: y += x; break; default: y = 0; }\n' "$k"
    printf '  for (i = 0; i < 3; ++i) y = y + i;\n'
  done
  printf '}\n'
}

# The parser guards its statement nesting (1024 levels): deeper is refused.
nested_source() {
  local depth=$1 k
  printf 'int x;\nint y;\nvoid f(void) {\n'
  for ((k = 0; k < depth; ++k)); do printf 'if (x) {\n'; done
  printf 'y = x;\n'
  for ((k = 0; k < depth; ++k)); do printf '}\n'; done
  printf '}\n'
}

# Best wall-clock and CPU milliseconds of $runs compiles of file $1 with
# options $2, as "wall cpu"; "-1 -1" when the compile fails. The CPU time
# (user and system) tells the growth on a machine that other work loads.
best_ms() {
  local file=$1 level=$2 best="" best_cpu="" t0 t1 ms cpu
  for _ in $(seq "$runs"); do
    t0=$(date +%s%N)
    # shellcheck disable=SC2086
    if ! (cd "$work" && /usr/bin/time -f '%U %S' -o time.txt "$bin/$compiler" -s1 $level "$file" \
            > out.txt 2>&1); then
      echo "-1 -1"
      return
    fi
    t1=$(date +%s%N)
    ms=$(((t1 - t0) / 1000000))
    cpu=$(awk '{ printf "%d", ($1 + $2) * 1000 }' "$work/time.txt")
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    if [ -z "$best_cpu" ] || [ "$cpu" -lt "$best_cpu" ]; then best_cpu=$cpu; fi
  done
  echo "$best $best_cpu"
}

seconds() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }

printf '%-8s %-7s %6s %9s %9s %8s\n' input level N wall-s cpu-s growth
for kind in ${KINDS:-switch sum}; do
  for level in -O0 default; do
    option=$level
    [ "$level" = default ] && option=""
    previous=""
    for n in "${counts[@]}"; do
      "${kind}_source" "$n" > "$work/$kind$n.c"
      read -r ms cpu < <(best_ms "$kind$n.c" "$option")
      if [ "$ms" -lt 0 ]; then
        # A sum nests one level per term, a nest one per if: the parser's
        # guards may refuse them.
        reason=$(grep -m1 -o 'error: .*' "$work/out.txt" || echo 'failed')
        printf '%-8s %-7s %6s %9s %9s    %s\n' "$kind" "$level" "$n" - - "$reason"
        previous=""
        continue
      fi
      # The growth is that of the CPU time, against the count before.
      growth="-"
      if [ -n "$previous" ] && [ "$previous" -gt 0 ]; then
        growth=$(awk -v a="$cpu" -v b="$previous" 'BEGIN { printf "%.2f", a / b }')
      fi
      printf '%-8s %-7s %6s %9s %9s %8s\n' "$kind" "$level" "$n" "$(seconds "$ms")" \
        "$(seconds "$cpu")" "$growth"
      previous=$cpu
    done
  done
done
