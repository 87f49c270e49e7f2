#!/usr/bin/env bash
# The demo set's outputs against the ones kept in atteso/: every report,
# message and PDF page text the same, every other file byte for byte (its
# SHA-256). After a change that is meant to alter an output, write atteso/
# again from scripts/confronta's run and look at the difference.
set -euo pipefail
driver=$1
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$driver" "$out" >/dev/null
diff -r -x copie -x .gitattributes "$here/atteso" "$out/passi"
