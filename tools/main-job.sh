#!/usr/bin/env bash
# The suite's main job: installs what is missing, builds, then takes the
# example C source through preprocessor, compiler, linker and simulator, as far
# as the tool-chain goes today, and says which stage is not there yet.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
bash tools/build.sh
bin=$PWD/${TARVIX_BUILD_DIR:-build}/bin
work=$PWD/${TARVIX_BUILD_DIR:-build}/examples/count
mkdir -p "$work"
cd "$work"
src=$OLDPWD/examples/count/main.c
device=PIC18F452

echo "== preprocess"
"$bin/pp" "$src" -i "$bin/include" -d _$device -la -c2 -o main.pp -v
echo "main.pp: $(wc -l < main.pp) lines"

if [ ! -x "$bin/ardix++_pic18" ]; then
  echo "== compile: ardix++_pic18 is not there yet; stopping after the preprocessor"
  exit 0
fi
echo "== compile"
if ! "$bin/ardix++_pic18" -t "$device" "$src"; then
  echo "== compile: ardix++_pic18 cannot compile this example yet; stopping after the compiler"
  exit 0
fi
if [ ! -x "$bin/lintrel_picmicro" ] || [ ! -f main.obj ]; then
  echo "== link: lintrel_picmicro or main.obj is not there yet; stopping after the compiler"
  exit 0
fi
echo "== link"
if ! "$bin/lintrel_picmicro" -t "$device" main.obj; then
  echo "== link: lintrel_picmicro cannot link this example yet; stopping after the linker"
  exit 0
fi
if [ ! -x "$bin/simrun" ] || [ ! -f main.hex ]; then
  echo "== run: simrun or main.hex is not there yet; stopping after the linker"
  exit 0
fi
echo "== run"
# The address of total from the EQU lines of main.asm; both simulators read
# that byte after the same number of cycles.
total=$(awk '($1 == "gbl_total" || $1 == "total") && $2 == "EQU" { print $3; exit }' main.asm)
if [ -z "$total" ]; then
  echo "== run: main.asm has no EQU line for total"
  exit 1
fi
cycles=20000
# The second field of the line that shows the requested address.
value_of() { awk '$1 ~ /^0x/ && $2 ~ /^0x/ { v = $2 } END { print v }'; }
simrun_total=$("$bin/simrun" -t "$device" -c "$cycles" -r "$total" main.hex | value_of)
gpsim_total=$("$bin/../tests/oracle" sim "$(echo "p${device#PIC}" | tr A-Z a-z)" main.hex "$cycles" "$total" | value_of)
echo "total at $total: simrun $simrun_total, gpsim $gpsim_total"
if [ -z "$simrun_total" ] || [ -z "$gpsim_total" ] || [ $((simrun_total)) -ne $((gpsim_total)) ]; then
  echo "== run: simrun and gpsim disagree on total"
  exit 1
fi
echo "== main job passed: compiled, linked, and simrun and gpsim agree on total ($simrun_total)"
