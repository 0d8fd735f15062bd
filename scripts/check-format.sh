#!/bin/bash
# Fails (and names the lines) when a tracked C++ file differs from .clang-format's layout.
# `make format` rewrites them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
CLANG_FORMAT=${CLANG_FORMAT:-clang-format}
if ! command -v "$CLANG_FORMAT" >/dev/null; then
  echo "check-format: $CLANG_FORMAT not found" >&2
  exit 2
fi
git ls-files -z '*.h' '*.cpp' | xargs -0 -r "$CLANG_FORMAT" --dry-run -Werror
