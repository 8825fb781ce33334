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
"$bin/ardix++_pic18" -t "$device" "$src"
if [ ! -x "$bin/lintrel_picmicro" ] || [ ! -f main.obj ]; then
  echo "== link: lintrel_picmicro or main.obj is not there yet; stopping after the compiler"
  exit 0
fi
echo "== link"
"$bin/lintrel_picmicro" -t "$device" main.obj
if [ ! -x "$bin/simrun" ] || [ ! -f main.hex ]; then
  echo "== run: simrun or main.hex is not there yet; stopping after the linker"
  exit 0
fi
echo "== run"
"$bin/simrun" -t "$device" -c 20000 main.hex
