#!/usr/bin/env bash
# C to HEX compile time of both compiler families beside SDCC's, on the same
# sources in one run: seven small programs of tests/programs (50-170 lines)
# and generated files of 2,000 and 8,000 lines (bench/ardix_growth_source.py file),
# each for a PIC18 (PIC18F452; PIC18F8722 for the generated files, which do
# not fit the smaller device) and a PIC16 (PIC16F877A; the generated files
# only for the PIC18). Per program the median processor time (user + system,
# compiler and linker together) of RUNS runs of ours and of SDCC's, and the
# ratio ours / SDCC; then the totals per family and target. A ratio of 1 or
# less is SDCC's speed or better.
#
# SDCC is not Debian's package (it lacks the PIC ports' device libraries):
# build it from source with its pic14 and pic16 ports and the non-free
# libraries, with gputils (gpasm, gplink) on the PATH, e.g.
#   tar xf sdcc-src-4.5.0.tar.bz2 && cd sdcc-4.5.0
#   ./configure --prefix=/opt/sdcc --disable-mcs51-port --disable-z80-port \
#       --disable-z180-port --disable-r2k-port --disable-r3ka-port \
#       --disable-gbz80-port --disable-ds390-port --disable-ds400-port \
#       --disable-hc08-port --disable-s08-port --disable-stm8-port \
#       --disable-ucsim --disable-sdcdb --enable-pic14-port --enable-pic16-port
#   make && make install
# (configure without --disable-non-free so that lib/pic14 and lib/pic16 get
# their non-free device libraries).
#
# Usage: bench/sdcc_side_by_side.sh SDCC_PREFIX [RUNS]   (RUNS default 5)
# The compilers come from ${TARVIX_BUILD_DIR:-build}/bin.
set -euo pipefail
cd "$(dirname "$0")/.."
[ $# -ge 1 ] || { sed -n '2,26p' "$0"; exit 2; }
sdcc_prefix=$(cd "$1" && pwd)
runs=${2:-5}
sdcc=$sdcc_prefix/bin/sdcc
[ -x "$sdcc" ] || { echo "no $sdcc" >&2; exit 2; }
command -v gpasm > /dev/null || { echo "SDCC's PIC ports need gpasm and gplink on the PATH" >&2; exit 2; }
bin=$(cd "${TARVIX_BUILD_DIR:-build}/bin" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

programs=(arrays byte_arrays operand_expressions struct_steps members muldiv control)

# The processor seconds of one command run in $work/run on a copy of
# $work/FROM/$source (user + system, its children included), or "fail".
cpu_of() {
  rm -rf "$work/run" && mkdir "$work/run" && cp "$work/$2/$source" "$work/run/"
  if (cd "$work/run" && /usr/bin/time -f '%U %S' -o ../times.txt bash -c "$1" > ../out.txt 2>&1); then
    awk '{ printf "%.3f\n", $1 + $2 }' "$work/times.txt"
  else
    echo fail
  fi
}

median() { printf '%s\n' "$@" | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# timed LABEL FROM COMMAND: the median of RUNS runs, or "fail" (the
# failed run's output goes to $work/fail-LABEL.txt).
timed() {
  local label=$1 from=$2 command=$3 values=() t
  for _ in $(seq "$runs"); do
    t=$(cpu_of "$command" "$from")
    if [ "$t" = fail ]; then
      cp "$work/out.txt" "$work/fail-$label.txt"
      echo fail
      return
    fi
    values+=("$t")
  done
  median "${values[@]}"
}

mkdir -p "$work/src"
for p in "${programs[@]}"; do cp "tests/programs/$p.c" "$work/src/$p.c"; done
# whole functions only, as the growth benchmark writes them, and a main
# for the linker
for n in 2000 8000; do
  { python3 bench/ardix_growth_source.py file "$n" | grep -v '^#include <system.h>'
    echo 'void main(void) { }'; } > "$work/src/lines$n.c"
done
# Ardix's copy includes the system header (its run-time routines), which
# Halcyra reads by default; in SDCC's, a fixed address is written
# __at(address) before the name. The generated files' port bytes lie on the
# device's special registers, which SDCC's device library already places
# there (gplink refuses a second section at the address): SDCC reads and
# writes them through the address itself. Their tables, which are only
# read, are const for SDCC: its initialised RAM goes into one section that
# must fit a bank, and theirs do not.
mkdir -p "$work/ardix" "$work/sdcc"
for f in "$work"/src/*.c; do
  { echo '#include <system.h>'; cat "$f"; } > "$work/ardix/$(basename "$f")"
  sed -E -e 's/^volatile unsigned char ([A-Za-z_][A-Za-z_0-9]*) @ (0x[0-9A-Fa-f]+);/#define \1 (*(volatile unsigned char *)\2)/' \
    -e 's/^static u8 (table[0-9]+\[)/static const u8 \1/' \
    -e 's/([A-Za-z_][A-Za-z_0-9]*) @ (0x[0-9A-Fa-f]+)/__at(\2) \1/' "$f" > "$work/sdcc/$(basename "$f")"
done

# family, target label, our compiler, device, run-time library, SDCC's port and device
targets=(
  "ardix pic18 ardix_pic18 PIC18F452 libc.pic18.lib pic16 18f452"
  "ardix pic16 ardix_pic16 PIC16F877A libc.pic16.lib pic14 16f877a"
  "halcyra pic18 halcyra_pic18 PIC18F452 - pic16 18f452"
  "halcyra pic16 halcyra_pic16 PIC16F877A - pic14 16f877a"
)

printf '%-8s %-6s %-20s %9s %9s %7s\n' family target program ours-s sdcc-s ratio
for row in "${targets[@]}"; do
  read -r family target compiler device library port part <<< "$row"
  ours_total=0 sdcc_total=0
  sources=("${programs[@]/%/.c}")
  [ "$target" = pic18 ] && sources+=(lines2000.c lines8000.c)
  for source in "${sources[@]}"; do
    stem=${source%.c}
    dev=$device sdcc_part=$part
    case $stem in lines*) dev=PIC18F8722 sdcc_part=18f8722 ;; esac
    link="$bin/lintrel_picmicro -t $dev -p $stem"
    [ "$library" = - ] || link="$link -ld $bin/lib/ $library"
    from=src
    [ "$family" = ardix ] && from=ardix
    ours=$(timed "$family-$target-$stem" "$from" \
      "$bin/$compiler -t $dev $source && $link $stem.obj && test -s $stem.hex")
    theirs=$(timed "sdcc-$target-$stem" sdcc \
      "$sdcc -m$port -p$sdcc_part --use-non-free $source && test -s $stem.hex")
    ratio=-
    if [ "$ours" != fail ] && [ "$theirs" != fail ]; then
      ratio=$(awk -v a="$ours" -v b="$theirs" 'BEGIN { printf "%.2f", a / (b > 0 ? b : 0.001) }')
      ours_total=$(awk -v a="$ours_total" -v b="$ours" 'BEGIN { print a + b }')
      sdcc_total=$(awk -v a="$sdcc_total" -v b="$theirs" 'BEGIN { print a + b }')
    fi
    printf '%-8s %-6s %-20s %9s %9s %7s\n' "$family" "$target" "$stem" "$ours" "$theirs" "$ratio"
  done
  printf '%-8s %-6s %-20s %9.3f %9.3f %7s\n' "$family" "$target" "TOTAL" "$ours_total" "$sdcc_total" \
    "$(awk -v a="$ours_total" -v b="$sdcc_total" 'BEGIN { printf "%.2f", a / (b > 0 ? b : 0.001) }')"
done
fails=$(ls "$work"/fail-*.txt 2> /dev/null || true)
for f in $fails; do
  echo "--- $(basename "$f" .txt):"
  grep -i -m5 'error' "$f" || tail -5 "$f"
done
