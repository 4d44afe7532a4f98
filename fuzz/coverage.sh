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
profdata=${LLVM_PROFDATA:-llvm-profdata-14}
cov=${LLVM_COV:-llvm-cov-14}
folders=(foundation net shell app startup account world characters homes social activities shop tutorial
         screens engine services protocol/generated protocol tools/localstack)

work="$build/coverage"
rm -rf "$work"
mkdir -p "$work"

# One row per folder of ours: the lines and missed lines of llvm-cov's file rows, summed. The build
# records sources relative to itself (../../net/...), so the folder is what follows the last "../".
folder_rows() {
  local label=$1
  shift
  "$cov" report "$@" 2>/dev/null |
    awk -v label="$label" -v wanted="${folders[*]}" '
      BEGIN { n = split(wanted, list, " ") }
      NF >= 10 && $8 ~ /^[0-9]+$/ && $1 != "TOTAL" {
        file = $1
        sub(/^.*\.\.\//, "", file)
        for (i = 1; i <= n; ++i)
          if (index(file, list[i] "/") == 1) { lines[list[i]] += $8; missed[list[i]] += $9; break }
      }
      END {
        for (i = 1; i <= n; ++i)
          if (lines[list[i]] > 0)
            printf "%-12s %-18s %7d lines %6.1f %%\n", label, list[i], lines[list[i]],
                   100 * (lines[list[i]] - missed[list[i]]) / lines[list[i]]
      }'
}

objects=()
for name in "${targets[@]}"; do
  binary="$build/fuzz/${name}_fuzz"
  seeds="$build/fuzz/seeds/$name"
  mkdir -p "$corpora/$name"
  # -runs=0 runs every input of the folders once and stops; a crash in the corpus still ends the run.
  # -entropic=0: its feature-frequency bookkeeping, not the target, would take most of the time.
  # The seeds run in a process of their own, first, as a campaign from them starts: client_fuzz keeps its
  # client between inputs, so a seed's play that runs after other inputs can end elsewhere.
  for inputs in "$seeds" "$corpora/$name"; do
    LLVM_PROFILE_FILE="$work/$name-%p.profraw" "$binary" "$inputs" -runs=0 -timeout=20 -entropic=0 \
      -rss_limit_mb=4096 >>"$work/$name.log" 2>&1 ||
      echo "coverage: ${name}_fuzz stopped early on $inputs, see $work/$name.log" >&2
  done
  "$profdata" merge -sparse "$work/$name"-*.profraw -o "$work/$name.profdata"
  folder_rows "$name" "$binary" -instr-profile="$work/$name.profdata"
  objects+=(-object "$binary")
done

"$profdata" merge -sparse "$work"/*.profdata -o "$work/all.profdata"
folder_rows all "${objects[1]}" "${objects[@]:2}" -instr-profile="$work/all.profdata"
