#!/usr/bin/env bash
# Builds test programs with a sanitizer in a tree of their own and runs them.
#
#   bash tools/sanitized-tests.sh [SANITIZER] [TEST...]
#
# SANITIZER is thread (the default), address or undefined, or a comma list
# ("address,undefined"); the tree is build-SANITIZER (or $TARVIX_BUILD_DIR).
# Without TEST names, under thread it runs the tests of the UI layer and the
# IDE hosts, whose windows, queues and simulator callbacks cross threads;
# under address or undefined the compile tests of every compiler (Ardix,
# Ardix++, Zorbel, Halcyra): their programs compiled, linked with the
# run-time library (itself built by the sanitized compilers) and run in
# gpsim, the fuzzer's reduced findings, and the linker given damaged
# objects of a real compile. Only the targets those tests
# need are built. The normal build and ctest stay without a sanitizer: these
# runs are several times slower and are made on demand.
set -euo pipefail
cd "$(dirname "$0")/.."
sanitizer=${1:-thread}
[ $# -gt 0 ] && shift
tests=("$@")
if [ ${#tests[@]} -eq 0 ]; then
  if [[ $sanitizer == thread ]]; then
    tests=(uilayer_test uilayer_canvas_test plughost_test toolchain_host_test plugin_services_test cpath_test)
  else
    tests=(wrong_code_test basic_program_test basic_values_test fuzz_findings_test lintrel_corrupt_object_test)
  fi
fi
build_dir=${TARVIX_BUILD_DIR:-build-${sanitizer//,/-}}
export CCACHE_DIR=${CCACHE_DIR:-${HOME:-/root}/.cache/tarvix-ccache}
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARVIX_SANITIZE="$sanitizer" >/dev/null
fi
cmake --build "$build_dir" --target "${tests[@]}" -- -j"${TARVIX_JOBS:-$(nproc)}"

# A finding fails the run; leaks count as findings.
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
export ASAN_OPTIONS="detect_leaks=1 ${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1 halt_on_error=1 ${UBSAN_OPTIONS:-}"
# ThreadSanitizer cannot map its shadow memory under a high address-space
# randomisation; run without it where setarch can turn it off.
run=()
if [[ $sanitizer == *thread* ]] && command -v setarch >/dev/null && setarch "$(uname -m)" -R true 2>/dev/null; then
  run=(setarch "$(uname -m)" -R)
fi
failed=()
for t in "${tests[@]}"; do
  echo "== $t ($sanitizer)"
  if ! (cd "$build_dir" && "${run[@]}" "tests/$t"); then failed+=("$t"); fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "failed under $sanitizer: ${failed[*]}" >&2
  exit 1
fi
echo "all passed under $sanitizer"
