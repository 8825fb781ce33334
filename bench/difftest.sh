#!/usr/bin/env bash
# A long differential campaign: COUNT generated programs from SEED on,
# through every C compiler configuration (or those --configs REGEX picks),
# compared with host C. Prints a table per configuration (pass / wrong /
# dnf / compile / link / crash / hang / no-fit) and the failure signatures;
# keeps every failure, one reduction per signature and summary.md in the
# output folder (default difftest-SEED-COUNT; TARVIX_DIFFTEST_OUT sets it).
# Other options go to tests/difftest/run.py: --all-levels, -j N (default 4),
# --no-FEATURE..., --include ardix.h, --configs REGEX.
# Usage: bench/difftest.sh SEED COUNT [options]
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
  sed -n '2,11s/^# \{0,1\}//p' "$0"
  exit 2
fi
seed=$1
count=$2
shift 2
bin=${TARVIX_BUILD_DIR:-build}/bin
out=${TARVIX_DIFFTEST_OUT:-difftest-$seed-$count}
last=$((seed + count - 1))
mkdir -p "$out"
status=0
python3 tests/difftest/run.py --bin "$bin" --seeds "$seed-$last" --out "$out" --quiet \
  --reduce "$@" || status=$?
[ -f "$out/summary.md" ] && printf '\nreduced failures: %s\n' "$out/summary.md"
exit $status
