#!/usr/bin/env bash
# How each compiler's compile time grows with the size of one shape of
# input: the median of RUNS runs (default 3) to the object, in processor
# seconds (user + system, which a loaded machine disturbs less than the wall
# clock), at -O0 and at the default level, and the factor per doubling of
# the size (about 2 for linear growth, 4 for quadratic). A refused input is
# timed as well (the time to the refusal); its row is marked "refused".
#   statements: one function of N statements `acc = acc + fK(k);`
#   file:       a generated file of N lines of typical code (PIC18 only)
#   calls, sum, nested: N nested calls, a sum of N terms, the sum nested
#               to the right
#   string, array_string: a string literal of N characters passed to a
#               function, and one initialising a local array
#   index, pointer, conditional, whiles: N nested indexes a[a[...]], a
#               pointer of N levels written through, a ?: chain of N arms,
#               N nested while loops
#   index_bas:  the nested indexes in BASIC (the Zorbel compilers)
# The sources come from bench/ardix_growth_source.py.
# Usage: bench/compile_growth.sh [RUNS] [SHAPE=N,N,...]...
#   e.g. bench/compile_growth.sh 3 calls=250,500,1000 pointer=100,200,400
# COMPILERS (a space-separated list) picks the compilers, LEVELS the levels
# ("O0 def" by default; O1, O2 and Oa too).
set -euo pipefail
cd "$(dirname "$0")/.."
bin=$(cd "${TARVIX_BUILD_DIR:-build}/bin" && pwd)
runs=${1:-3}
shift || true
specs=("$@")
[ ${#specs[@]} -gt 0 ] || specs=(statements=250,500,1000,2000 file=2000,8000
                                 calls=250,500,1000 sum=500,1000,2000
                                 string=2000,4000,8000 array_string=5000,10000,20000
                                 index=200,400,800 pointer=100,200,400
                                 conditional=250,500,1000 whiles=250,500,1000
                                 index_bas=200,400,800)
read -r -a compilers <<< "${COMPILERS:-ardix_pic18 ardix_pic16 ardix++_pic18 ardix++_pic16 \
zorbel_pic18 zorbel_pic16 halcyra_pic18 halcyra_pic16}"
read -r -a levels <<< "${LEVELS:-O0 def}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Whether `compiler` takes the shape: BASIC shapes for Zorbel, the others
# for the C and C++ compilers, the PIC18 file for the PIC18 ones.
takes() {
  local compiler=$1 shape=$2
  case $compiler in
    zorbel_*) [[ $shape == *_bas ]] ;;
    *_pic16) [[ $shape != *_bas && $shape != file ]] ;;
    *) [[ $shape != *_bas ]] ;;
  esac
}

device_of() {
  case $1/$2 in
    *_pic16/*) echo PIC16F877A ;;
    */file) echo PIC18F8722 ;;
    *) echo PIC18F452 ;;
  esac
}

# Prints "median_cpu_ms refused" of RUNS runs of `compiler` on `file`;
# refused is 1 when the compiler gave a non-zero exit. A crash or a signal
# ends the benchmark.
median_ms() {
  local compiler=$1 file=$2 device=$3 option=$4 status=0 times
  local samples=()
  for _ in $(seq "$runs"); do
    status=0
    # shellcheck disable=SC2086
    (cd "$work" && /usr/bin/time -f '%U %S' -o times.txt \
        "$bin/$compiler" -t "$device" $option "$file" > out.txt 2>&1) || status=$?
    if [ "$status" -gt 1 ]; then
      echo "$compiler failed on $file with exit code $status:" >&2
      tail -5 "$work/out.txt" >&2
      return 1
    fi
    read -r -a times < <(tail -n 1 "$work/times.txt")
    samples+=("$(python3 -c "import sys; print(round((float(sys.argv[1]) + float(sys.argv[2])) * 1000))" \
      "${times[0]}" "${times[1]}")")
  done
  python3 -c "import statistics, sys; print(round(statistics.median(map(int, sys.argv[1:]))))" \
    "${samples[@]}"
  echo "$status"
}

seconds() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }

printf '%-14s %-13s %-5s %7s %9s %8s\n' shape compiler level N cpu-s growth
for spec in "${specs[@]}"; do
  shape=${spec%%=*}
  IFS=, read -r -a sizes <<< "${spec#*=}"
  for n in "${sizes[@]}"; do
    suffix=c
    [[ $shape == *_bas ]] && suffix=bas
    python3 bench/ardix_growth_source.py "$shape" "$n" > "$work/$shape$n.$suffix"
  done
  for compiler in "${compilers[@]}"; do
    takes "$compiler" "$shape" || continue
    device=$(device_of "$compiler" "$shape")
    for level in "${levels[@]}"; do
      option=""
      [ "$level" = def ] || option="-$level"
      previous="" previous_n=""
      for n in "${sizes[@]}"; do
        file=$shape$n.c
        [[ $shape == *_bas ]] && file=$shape$n.bas
        # the C++ compilers read the same text as C++
        if [[ $compiler == ardix++* && $file == *.c ]]; then
          cp "$work/$file" "$work/${file%.c}.cpp"
          file=${file%.c}.cpp
        fi
        result=$(median_ms "$compiler" "$file" "$device" "$option") || exit 1
        ms=$(sed -n 1p <<< "$result")
        refused=$(sed -n 2p <<< "$result")
        growth=""
        if [ -n "$previous" ]; then
          # the factor per doubling of the size, whatever the step
          growth=$(python3 -c "import math, sys; a, b, m, n = map(float, sys.argv[1:]); \
print('x%.2f' % ((max(b, 1) / max(a, 1)) ** (math.log(2) / math.log(n / m))))" \
            "$previous" "$ms" "$previous_n" "$n")
        fi
        mark=""
        [ "$refused" = 0 ] || mark=" refused"
        printf '%-14s %-13s %-5s %7s %9s %8s%s\n' "$shape" "$compiler" "$level" "$n" \
          "$(seconds "$ms")" "$growth" "$mark"
        previous=$ms previous_n=$n
      done
    done
  done
done
