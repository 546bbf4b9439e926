#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Gives every source file of the project the line that names its licence:
#   C++ (.h, .cpp under src, tests, tools, bench)  line 1: // SPDX-License-Identifier: GPL-3.0-or-later
#   CMake (CMakeLists.txt, *.cmake)                 line 1: # SPDX-License-Identifier: GPL-3.0-or-later
#   shell scripts (scripts/, .ci/, *.sh)            the same, after the #! line
# A file that names a licence already is left alone, so the script can run
# any number of times.
#
# Usage: tools/spdx_kopf.sh [--pruefen] [folder]
#   --pruefen  changes nothing; lists the files without their line and
#              exits with 1 if there is one
set -euo pipefail

pruefen=0
if [ "${1:-}" = "--pruefen" ]; then
  pruefen=1
  shift
fi
wurzel="${1:-$(dirname "$0")/..}"
cd "$wurzel"

lizenz="SPDX-License-Identifier: GPL-3.0-or-later"

# Every file with the comment sign of its language, build folders excluded.
dateien() {
  local ordner
  for ordner in src tests tools bench; do
    [ -d "$ordner" ] && find "$ordner" -type f \( -name '*.h' -o -name '*.cpp' \) -printf '//\t%p\n'
  done
  find . \( -path ./.git -o -path './build*' \) -prune -o -type f \( -name CMakeLists.txt -o -name '*.cmake' \) \
    -printf '#\t%P\n'
  for ordner in scripts .ci; do
    [ -d "$ordner" ] && find "$ordner" -type f -printf '#\t%p\n'
  done
  for ordner in tests tools; do
    [ -d "$ordner" ] && find "$ordner" -type f -name '*.sh' -printf '#\t%p\n'
  done
  return 0
}

# The line number the licence line belongs on: after a #! line, else first.
zeile_fuer() {
  if [ "$(head -c2 "$1")" = "#!" ]; then echo 2; else echo 1; fi
}

fehlend=()
while IFS=$'\t' read -r zeichen datei; do
  nummer="$(zeile_fuer "$datei")"
  if [ "$(sed -n "${nummer}p" "$datei")" = "$zeichen $lizenz" ]; then
    continue
  fi
  if [ "$pruefen" = 1 ]; then
    fehlend+=("$datei")
    continue
  fi
  # Some other licence line at the head: not ours to replace.
  if head -n 3 "$datei" | grep -q 'SPDX-License-Identifier:'; then
    echo "anders gekennzeichnet, nicht geändert: $datei" >&2
    continue
  fi
  neu="$(mktemp)"
  {
    [ "$nummer" = 2 ] && head -n 1 "$datei"
    printf '%s %s\n' "$zeichen" "$lizenz"
    tail -n +"$nummer" "$datei"
  } >"$neu"
  # Written back in place, so that the file keeps its mode (scripts stay executable).
  cat "$neu" >"$datei"
  rm -f "$neu"
  echo "gekennzeichnet: $datei"
done < <(dateien | sort -t $'\t' -u -k2,2)

if [ "$pruefen" = 1 ] && [ ${#fehlend[@]} -gt 0 ]; then
  echo "Ohne die Zeile \"$lizenz\" an ihrem Platz (tools/spdx_kopf.sh setzt sie):" >&2
  printf '  %s\n' "${fehlend[@]}" >&2
  exit 1
fi
exit 0
