#!/usr/bin/env bash
# Compile time of halcyra_pic18 -dump on a function with an if/else-if chain
# of N arms, for N = 100, 200 and 400 (or the counts given), and on an empty
# file, which measures the start-up (the system header). Prints the best
# wall-clock seconds of RUNS runs (default 3) per count; a time growing
# about linearly in N is the goal.
# With FILES set (for example FILES=32), it also compiles that many files
# of LINES lines (default 500: a chain of LINES - 4 arms) in one run with
# -s1 and with -s8 and prints both times, their CPU seconds, the speed-up
# and the load of the machine (a shared machine slows the -s8 run most);
# the objects of the two runs must be the same bytes, or it fails.
# With SWITCHES set (for example SWITCHES="250 500 1000 2000 4000"), it
# also compiles a function with a switch of that many cases, at the default
# optimisation and at -O0, and prints the growth factor per doubling of the
# count from one count to the next; the chains print theirs too. A factor
# near 2 is linear growth, near 4 quadratic.
# With TERMS set (for example TERMS="250 500 1000 2000"), it also compiles
# one expression of that many terms of unsigned char globals: the condition
# of an if that joins them all with &&, all with ||, or with both in turn,
# and a sum assigned to a variable, each at the default optimisation (the
# sum at -O0 too), and prints their growth per doubling as the switches do.
# Usage: [FILES=32 [LINES=500]] [SWITCHES="N..."] [TERMS="N..."]
#        bench/halcyra_compile_speed.sh [RUNS] [N...]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(cd "${TARVIX_BUILD_DIR:-build}/bin" && pwd)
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

switch_of() {
  local cases=$1 value
  printf 'int x;\nint y;\nvoid f(void) {\n  switch (x) {\n'
  for ((value = 0; value < cases; ++value)); do
    printf '    case %d: y = %d; break;\n' "$value" $((value * 3))
  done
  printf '    default: y = -1;\n  }\n}\n'
}

# An expression of $2 terms a0, a1, ...: "&&", "||" or "mixed" (&& and ||
# in turn) in the condition of an if, or "sum" for y = a0 + a1 + ...
terms_of() {
  local form=$1 terms=$2 term
  for ((term = 0; term < terms; ++term)); do printf 'unsigned char a%d;\n' "$term"; done
  printf 'unsigned char y;\nvoid f(void) {\n'
  if [ "$form" = sum ]; then printf '  y = a0'; else printf '  if (a0'; fi
  for ((term = 1; term < terms; ++term)); do
    case $form in
      sum) printf ' + a%d' "$term" ;;
      mixed) if ((term % 2)); then printf ' && a%d' "$term"; else printf ' || a%d' "$term"; fi ;;
      *) printf ' %s a%d' "$form" "$term" ;;
    esac
  done
  if [ "$form" = sum ]; then printf ';\n}\n'; else printf ') y = 1;\n}\n'; fi
}

# The growth factor per doubling from count $1 taking $2 ms to count $3
# taking $4 ms; empty for the first count.
growth() {
  [ -n "$1" ] || return 0
  awk -v n0="$1" -v t0="$2" -v n1="$3" -v t1="$4" 'BEGIN {
    if (t0 <= 0 || t1 <= 0 || n1 <= n0) exit
    printf "  x%.2f per doubling", exp(log(t1 / t0) * log(2) / log(n1 / n0))
  }'
}

seconds_of() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }

# Best wall-clock milliseconds of RUNS runs of halcyra_pic18 with the
# arguments after the first in folder $1 of the work folder. The CPU
# seconds (user and system, with the preprocessor's) of that run are left
# in the folder's cpu.txt.
best_ms() {
  local folder=$1 best="" t0 t1 ms
  shift
  for _ in $(seq "$runs"); do
    t0=$(date +%s%N)
    (cd "$work/$folder" && "$bin/halcyra_pic18" "$@" > out.txt 2>&1 && times > times.txt) || {
      echo "halcyra_pic18 $* failed:" >&2
      tail -20 "$work/$folder/out.txt" >&2
      exit 1
    }
    t1=$(date +%s%N)
    ms=$(( (t1 - t0) / 1000000 ))
    if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then
      best=$ms
      # The second line of times: the children's user and system time.
      awk 'NR == 2 {
        n = 0
        for (i = 1; i <= 2; ++i) { split($i, mins, "m"); n += mins[1] * 60 + mins[2] }
        printf "%.2f", n
      }' "$work/$folder/times.txt" > "$work/$folder/cpu.txt"
    fi
  done
  echo "$best"
}

best_seconds() {
  local ms
  ms=$(best_ms . -dump "$1")
  printf '%d.%03d' $((ms / 1000)) $((ms % 1000))
}

: > "$work/empty.c"
printf 'empty file: %s s (best of %s)\n' "$(best_seconds empty.c)" "$runs"

files=${FILES:-0}
if [ "$files" -gt 0 ]; then
  chain $(( ${LINES:-500} - 4 )) > "$work/generated.c"
  names=()
  for ((k = 0; k < files; ++k)); do
    mkdir -p "$work/s1" "$work/s8"
    cp "$work/generated.c" "$work/s1/unit$k.c"
    cp "$work/generated.c" "$work/s8/unit$k.c"
    names+=("unit$k.c")
  done
  one=$(best_ms s1 -s1 "${names[@]}")
  eight=$(best_ms s8 -s8 "${names[@]}")
  for name in "${names[@]}"; do
    cmp -s "$work/s1/${name%.c}.obj" "$work/s8/${name%.c}.obj" || {
      echo "the objects of ${name%.c} differ between -s1 and -s8" >&2
      exit 1
    }
  done
  printf '%s files: -s1 %d.%03d s (CPU %s s), -s8 %d.%03d s (CPU %s s), speed-up %s (best of %s; load %s)\n' \
    "$files" $((one / 1000)) $((one % 1000)) "$(cat "$work/s1/cpu.txt")" \
    $((eight / 1000)) $((eight % 1000)) "$(cat "$work/s8/cpu.txt")" \
    "$(awk -v a="$one" -v b="$eight" 'BEGIN { printf "%.2f", a / b }')" "$runs" \
    "$(cut -d' ' -f1 /proc/loadavg)"
fi
previous="" previous_ms=""
for n in "${counts[@]}"; do
  chain "$n" > "$work/chain$n.c"
  ms=$(best_ms . -dump "chain$n.c")
  printf 'N = %-5s %s s (best of %s)%s\n' "$n" "$(seconds_of "$ms")" "$runs" \
    "$(growth "$previous" "$previous_ms" "$n" "$ms")"
  previous=$n previous_ms=$ms
done
previous="" previous_ms="" previous_o0=""
for n in ${SWITCHES:-}; do
  switch_of "$n" > "$work/switch$n.c"
  ms=$(best_ms . "switch$n.c")
  o0=$(best_ms . -O0 "switch$n.c")
  printf 'switch of %-5s cases: %s s%s, -O0 %s s%s (best of %s)\n' "$n" \
    "$(seconds_of "$ms")" "$(growth "$previous" "$previous_ms" "$n" "$ms")" \
    "$(seconds_of "$o0")" "$(growth "$previous" "$previous_o0" "$n" "$o0")" "$runs"
  previous=$n previous_ms=$ms previous_o0=$o0
done
for form in '&&' '||' mixed sum; do
  previous="" previous_ms="" previous_o0=""
  for n in ${TERMS:-}; do
    case $form in '&&') name=and ;; '||') name=or ;; *) name=$form ;; esac
    name=terms_$name$n.c
    terms_of "$form" "$n" > "$work/$name"
    ms=$(best_ms . "$name")
    line=$(printf '%-5s of %-5s terms: %s s%s' "$form" "$n" "$(seconds_of "$ms")" \
      "$(growth "$previous" "$previous_ms" "$n" "$ms")")
    if [ "$form" = sum ]; then
      o0=$(best_ms . -O0 "$name")
      line+=$(printf ', -O0 %s s%s' "$(seconds_of "$o0")" \
        "$(growth "$previous" "$previous_o0" "$n" "$o0")")
      previous_o0=$o0
    fi
    printf '%s (best of %s)\n' "$line" "$runs"
    previous=$n previous_ms=$ms
  done
done
