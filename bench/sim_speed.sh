#!/usr/bin/env bash
# Simulated instruction cycles per second of libemulon16.so (through simrun)
# beside gpsim's, on the same tight PIC18 loop. Prints both rates and their
# ratio (ours / gpsim's). Usage: bench/sim_speed.sh [CYCLES]
set -euo pipefail
cd "$(dirname "$0")/.."
bin=${TARVIX_BUILD_DIR:-build}/bin
cycles=${1:-20000000}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/loop.asm" <<'ASM'
  #include <p18f452.inc>
  org 0
top:
  incf 0x20, F, ACCESS
  btfsc STATUS, C, ACCESS
  incf 0x21, F, ACCESS
  clrwdt
  bra top
  end
ASM
gpasm -p p18f452 -o "$work/loop.hex" "$work/loop.asm" >/dev/null

now() { date +%s.%N; }

t0=$(now)
"$bin/simrun" -t PIC18F452 -c "$cycles" "$work/loop.hex" >/dev/null
t1=$(now)
printf 'break c %s\nrun\nquit\n' "$cycles" > "$work/run.stc"
gpsim -i -p p18f452 -c "$work/run.stc" "$work/loop.hex" >/dev/null 2>&1
t2=$(now)

python3 - "$cycles" "$t0" "$t1" "$t2" <<'PY'
import sys
cycles, t0, t1, t2 = int(sys.argv[1]), *map(float, sys.argv[2:])
ours, theirs = cycles / (t1 - t0), cycles / (t2 - t1)
print(f"emulon16: {ours/1e6:.2f} M cycles/s")
print(f"gpsim:    {theirs/1e6:.2f} M cycles/s")
print(f"ratio:    {ours/theirs:.2f}")
PY
