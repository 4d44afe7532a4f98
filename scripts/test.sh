#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UndefinedBehaviorSanitizer,
# and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

# Every C++ file as the repository's .clang-format has it.
bash scripts/format.sh --check

jobs=$(nproc)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQM_SANITIZE=ON -DQM_DEV_BUILD=ON -DQM_SHARED_LIBS=ON >/dev/null
cmake --build build/test -j "$jobs"

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
ctest --test-dir build/test --output-on-failure --no-tests=error -j "$jobs" --timeout 300

# The fuzz targets, built with clang (only they and what they link), each run for 30 s from the seed corpus
# the build writes, side by side. A crash, a sanitizer report, a leak or an input that takes over 2 s fails
# the run; the input that did it is kept in build/fuzz/findings/ and the target's log is printed.
CC=clang-14 CXX=clang++-14 cmake -S . -B build/fuzz -G Ninja -DQM_SANITIZE=ON >/dev/null
cmake --build build/fuzz -j "$jobs" --target dispatch_fuzz converter_fuzz client_fuzz localstack_fuzz
rm -rf build/fuzz/findings build/fuzz/ci-corpus
mkdir -p build/fuzz/findings
declare -A max_len=([dispatch]=65536 [converter]=8192 [client]=16384 [localstack]=8192)
declare -A pids=()
for name in dispatch converter client localstack; do
  mkdir -p "build/fuzz/ci-corpus/$name"
  "build/fuzz/fuzz/${name}_fuzz" "build/fuzz/ci-corpus/$name" "build/fuzz/fuzz/seeds/$name" \
    -max_total_time=30 -timeout=2 -max_len="${max_len[$name]}" -entropic=0 -len_control=0 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/findings/$name-" >"build/fuzz/findings/$name.log" 2>&1 &
  pids[$name]=$!
done
failed=0
for name in dispatch converter client localstack; do
  if wait "${pids[$name]}"; then
    echo "fuzz: ${name}_fuzz clean for 30 s ($(grep -o 'stat::number_of_executed_units: [0-9]*' "build/fuzz/findings/$name.log" | grep -o '[0-9]*$') runs)"
  else
    echo "fuzz: ${name}_fuzz failed; its log:" >&2
    tail -n 80 "build/fuzz/findings/$name.log" >&2
    failed=1
  fi
done
exit "$failed"
