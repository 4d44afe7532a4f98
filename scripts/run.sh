#!/usr/bin/env bash
# Builds the optimised client and starts it; arguments pass through to quillmoor.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/deps.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DQM_TESTS=OFF -DQM_BENCH=OFF >/dev/null
cmake --build build/release -j "$(nproc)" --target quillmoor
exec build/release/quillmoor "$@"
