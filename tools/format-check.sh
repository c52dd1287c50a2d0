#!/usr/bin/env bash
# Checks that the C++ sources are laid out as .clang-format says, with Debian's
# clang-format 14 (another version lays some lines out differently).
# Usage: tools/format-check.sh [--fix] [FILE...]
#   without files: every .cpp and .h file git knows of
#   --fix: rewrites the files that differ instead of failing
set -euo pipefail
cd "$(dirname "$0")/.."

fix=0
files=()
for argument in "$@"; do
  case "$argument" in
    --fix) fix=1 ;;
    -*) echo "usage: $0 [--fix] [FILE...]" >&2; exit 2 ;;
    *) files+=("$argument") ;;
  esac
done

formatter=$(command -v clang-format-14 || true)
if [ -z "$formatter" ]; then
  echo "format-check: clang-format-14 is missing (apt-get install clang-format-14)" >&2
  exit 2
fi
if [ "${#files[@]}" -eq 0 ]; then
  mapfile -t files < <(git ls-files '*.cpp' '*.h')
fi

if [ "$fix" = 1 ]; then
  "$formatter" -i --style=file "${files[@]}"
  exit 0
fi

for file in "${files[@]}"; do
  [ -f "$file" ] || { echo "format-check: $file does not exist" >&2; exit 2; }
done
status=0
report=$("$formatter" --dry-run --Werror --style=file "${files[@]}" 2>&1) || status=$?
mapfile -t bad < <(printf '%s\n' "$report" | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
if [ "$status" -ne 0 ] && [ "${#bad[@]}" -eq 0 ]; then
  # Not a layout difference: a missing file or an unreadable .clang-format.
  printf '%s\n' "$report" >&2
  exit 2
fi
if [ "${#bad[@]}" -gt 0 ]; then
  echo "format-check: ${#bad[@]} of ${#files[@]} files differ from .clang-format:" >&2
  printf '  %s\n' "${bad[@]}" >&2
  # The first file's differences, so the fault shows without running anything else.
  "$formatter" --style=file "${bad[0]}" | diff -u --label "${bad[0]}" --label "${bad[0]} (formatted)" "${bad[0]}" - |
    head -n 40 >&2 || true
  echo "format-check: bash tools/format-check.sh --fix FILE... formats them" >&2
  exit 1
fi
echo "format-check: ${#files[@]} files as .clang-format lays them out"
