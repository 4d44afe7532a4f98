#!/usr/bin/env bash
# Line coverage by folder of what the fuzz corpora reach: runs each target of a coverage build once over
# its corpus and its seeds, merges the profiles and prints one row per folder of ours, for the four
# targets together and for each alone. The coverage build (see fuzz/CMakeLists.txt) takes no sanitizer,
# so it runs the corpora several times faster than the fuzz build does.
#   fuzz/coverage.sh BUILD CORPORA [TARGET...]
# BUILD is the coverage build tree, CORPORA holds one folder per target (dispatch, converter, client,
# localstack) as a campaign left them; the targets default to all four.
set -euo pipefail

build=$(realpath "$1")
corpora=$(realpath "$2")
shift 2
targets=("$@")
((${#targets[@]})) || targets=(dispatch converter client localstack)
source_dir=$(cd "$(dirname "$0")/.." && pwd)
profdata=${LLVM_PROFDATA:-llvm-profdata-14}
cov=${LLVM_COV:-llvm-cov-14}
folders=(foundation net shell world characters homes social activities shop tutorial screens
         engine services protocol tools/localstack)

work="$build/coverage"
rm -rf "$work"
mkdir -p "$work"

# Lines and missed lines of the files under one folder, from llvm-cov's TOTAL row.
folder_row() {
  local label=$1
  shift
  "$cov" report "$@" "$source_dir/$folder" 2>/dev/null |
    awk -v folder="$folder" -v label="$label" '$1 == "TOTAL" && $8 > 0 {
      printf "%-12s %-18s %7d lines %6.1f %%\n", label, folder, $8, 100 * ($8 - $9) / $8 }'
}

objects=()
for name in "${targets[@]}"; do
  binary="$build/fuzz/${name}_fuzz"
  seeds="$build/fuzz/seeds/$name"
  mkdir -p "$corpora/$name"
  # -runs=0 runs every input of the folders once and stops; a crash in the corpus still ends the run.
  LLVM_PROFILE_FILE="$work/$name-%p.profraw" "$binary" "$corpora/$name" "$seeds" -runs=0 -timeout=20 \
    -rss_limit_mb=4096 >"$work/$name.log" 2>&1 ||
    echo "coverage: ${name}_fuzz stopped early, see $work/$name.log" >&2
  "$profdata" merge -sparse "$work/$name"-*.profraw -o "$work/$name.profdata"
  for folder in "${folders[@]}"; do folder_row "$name" "$binary" -instr-profile="$work/$name.profdata"; done
  objects+=(-object "$binary")
done

"$profdata" merge -sparse "$work"/*.profdata -o "$work/all.profdata"
for folder in "${folders[@]}"; do
  folder_row all "${objects[1]}" "${objects[@]:2}" -instr-profile="$work/all.profdata"
done
