#!/usr/bin/env bash
# Configures and builds the whole tree into build/ (or $TARVIX_BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${TARVIX_BUILD_DIR:-build}
# ccache keeps its cache outside the checkout so that later builds on the
# same machine are fast.
export CCACHE_DIR=${CCACHE_DIR:-${HOME:-/root}/.cache/tarvix-ccache}
export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-10G}
# Paths relative to the checkout, so that clones and work trees in other
# folders share the cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build_dir" -- -j"$(nproc)"
