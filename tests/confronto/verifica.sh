#!/usr/bin/env bash
# The demo set's outputs against the ones kept in atteso/: every report,
# message and PDF page text the same, every other file byte for byte (its
# SHA-256). After a change that is meant to alter an output, run the tests
# with CU2020_SCRIVI_ATTESI=1, as for every other expected file: atteso/ is
# written anew from this run; look at the difference before keeping it.
set -euo pipefail
driver=$1
here=$(cd "$(dirname "$0")" && pwd)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$driver" "$out" >/dev/null
if [ -n "${CU2020_SCRIVI_ATTESI:-}" ]; then
  find "$here/atteso" -mindepth 1 -maxdepth 1 ! -name .gitattributes -exec rm -rf {} +
  cp -R "$out/passi/." "$here/atteso/"
  find "$here/atteso" -depth -type d -name copie -exec rm -rf {} +
  echo "written $here/atteso"
  exit 0
fi
diff -r -x copie -x .gitattributes "$here/atteso" "$out/passi"
