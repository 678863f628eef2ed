#!/usr/bin/env bash
# Builds the save loader's fuzz target with clang in its own folder and runs it for a while, from
# its own corpus and the seeds beside this script.
# Usage: run-fuzz.sh CLANGXX BUILD_DIR KEY SECONDS
set -euo pipefail
clangxx=$1
build=$2
key=$3
seconds=$4
here=$(cd "$(dirname "$0")" && pwd)

# Without libFuzzer's runtime there is nothing to run: skipped.
if [[ ! -f "$build/build.ninja" ]]; then
  probe=$(mktemp -d)
  trap 'rm -rf "$probe"' EXIT
  echo 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' >"$probe/p.cpp"
  if ! "$clangxx" -fsanitize=fuzzer "$probe/p.cpp" -o "$probe/p" 2>/dev/null; then
    echo "libFuzzer is not installed for $clangxx: skipped"
    exit 77
  fi
fi
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER="$clangxx" -DCMAKE_CXX_COMPILER_LAUNCHER="$(command -v ccache || true)" \
    -DVORNA_TARKISTE_AVAIN="$key" >/dev/null
fi
if ! out=$(cmake --build "$build" -j 2 2>&1); then
  echo "$out" | tail -n 60
  exit 1
fi
mkdir -p "$build/corpus"
"$build/save_load_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
  -artifact_prefix="$build/" -print_final_stats=1 "$build/corpus" "$here/seeds" 2>&1 | tail -n 25
