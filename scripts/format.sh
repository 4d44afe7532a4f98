#!/usr/bin/env bash
# Formats every C++ file the repository tracks with its .clang-format; --check only lists the files that
# differ and fails when there is one.
set -euo pipefail
cd "$(dirname "$0")/.."

tool=clang-format-14
files=()
while IFS= read -r f; do files+=("$f"); done < <(git ls-files '*.cpp' '*.h')

if [ "${1:-}" = "--check" ]; then
  mapfile -t differ < <(printf '%s\0' "${files[@]}" |
    xargs -0 -n 20 -P "$(nproc)" sh -c 'for f; do "$0" "$f" | cmp -s - "$f" || echo "$f"; done' "$tool" | sort)
  if ((${#differ[@]})); then
    echo "format: ${#differ[@]} file(s) differ from .clang-format (bash scripts/format.sh mends them):" >&2
    printf '  %s\n' "${differ[@]}" >&2
    exit 1
  fi
  echo "format: ${#files[@]} files as .clang-format has them"
else
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" "$tool" -i
fi
