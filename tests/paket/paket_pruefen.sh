#!/usr/bin/env bash
# Builds the Debian package, unpacks it into a temporary folder (nothing is
# installed), checks desktop entry, icons, metadata and dependencies, makes the
# unpacked tree read-only and starts the program from there through its
# command, far enough to open a help topic from its own HTMLHelp folder.
# Usage: paket_pruefen.sh <build-dir> <hilfeprobe.so>
set -euo pipefail
build="$1"
probe="$2"
tmp="$(mktemp -d)"
trap 'chmod -R u+w "$tmp" 2>/dev/null; rm -rf "$tmp"' EXIT
fehler() { echo "FEHLER: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$tmp/paket" >/dev/null)
deb="$(ls "$tmp"/paket/rechenkerne_*.deb)"
echo "Paket: $(basename "$deb")"

abh="$(dpkg-deb -f "$deb" Depends)"
for p in libqt6widgets6 libqt6help6 libqt6svg6 libqt6printsupport6 fonts-liberation2 qt6-translations-l10n libqt6sql6-sqlite qt6-qpa-plugins; do
  grep -q "$p" <<<"$abh" || fehler "Abhängigkeit $p fehlt: $abh"
done

wurzel="$tmp/wurzel"
dpkg-deb -x "$deb" "$wurzel"
ordner="$wurzel/usr/lib/rechenkerne"
[ -x "$ordner/rechenkerne" ] || fehler "Programm fehlt"
[ -s "$ordner/HTMLHelp/FENOR_Hilfe.qch" ] || fehler "Hilfedatei fehlt"
[ -s "$ordner/HTMLHelp/FENOR_Hilfe.qhc" ] || fehler "Hilfesammlung fehlt"
[ -L "$wurzel/usr/bin/rechenkerne" ] || fehler "Befehl /usr/bin/rechenkerne fehlt"
[ "$(readlink "$wurzel/usr/bin/rechenkerne")" = "../lib/rechenkerne/rechenkerne" ] || fehler "Befehl zeigt woandershin"

desktop="$wurzel/usr/share/applications/de.fenor.rechenkerne.desktop"
desktop-file-validate "$desktop" || fehler "Desktop-Eintrag ungültig"
grep -q '^Categories=.*Education' "$desktop" && grep -q '^Categories=.*Math' "$desktop" || fehler "Kategorien"

[ -s "$wurzel/usr/share/icons/hicolor/scalable/apps/de.fenor.rechenkerne.svg" ] || fehler "SVG-Symbol fehlt"
for g in 16 32 48 64 128 256; do
  png="$wurzel/usr/share/icons/hicolor/${g}x${g}/apps/de.fenor.rechenkerne.png"
  [ -s "$png" ] || fehler "Symbol ${g}x${g} fehlt"
  # Width and height stand big-endian in the IHDR chunk at bytes 16..23.
  masse="$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ')"
  set -- $masse
  breite=$(( ($1<<24) + ($2<<16) + ($3<<8) + $4 ))
  hoehe=$(( ($5<<24) + ($6<<16) + ($7<<8) + $8 ))
  [ "$breite" = "$g" ] && [ "$hoehe" = "$g" ] || fehler "Symbol ${g}x${g} ist ${breite}x${hoehe}"
done

# The class overview: its command, menu entry and icon.
[ -x "$wurzel/usr/bin/rechenkerne-uebersicht" ] || fehler "Befehl /usr/bin/rechenkerne-uebersicht fehlt"
desktop-file-validate "$wurzel/usr/share/applications/de.fenor.rechenkerne.uebersicht.desktop" \
  || fehler "Desktop-Eintrag der Klassenübersicht ungültig"
[ -s "$wurzel/usr/share/icons/hicolor/scalable/apps/de.fenor.rechenkerne.uebersicht.svg" ] \
  || fehler "Symbol der Klassenübersicht fehlt"

meta="$wurzel/usr/share/metainfo/de.fenor.rechenkerne.metainfo.xml"
[ -s "$meta" ] || fehler "AppStream-Metadaten fehlen"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$meta" || fehler "AppStream-Metadaten ungültig"
fi

# Read-only, and nothing may change while the program runs.
chmod -R a-w "$wurzel"
stempel="$tmp/stempel"
touch "$stempel"
sleep 1
ausgabe="$(cd / && QT_QPA_PLATFORM=offscreen LD_PRELOAD="$probe" timeout 60 "$wurzel/usr/bin/rechenkerne" 2>"$tmp/stderr" || true)"
echo "$ausgabe"
grep -q "^HILFEPROBE ok qthelp://de.fenor.rechenkerne/doc/_Programminformationen/programmablauf.htm#HP2 $ordner\$" <<<"$ausgabe" \
  || { cat "$tmp/stderr" >&2; fehler "Hilfe nicht aus dem eigenen Programmordner geöffnet"; }
# The class overview runs from there without a display and reads a
# protocol as the program saves it (Windows-1252, CR LF).
mkdir "$tmp/klasse"
printf 'Anna, 3 a - 12.12.26\r\n\r\nAufgabenanzahl: 1\r\n\334bungszeit: 0 Minuten\r\n\r\n7 + 5 = 12 (4s)\r\n\r\nFehlerzahl: 0\r\n' \
  >"$tmp/klasse/anna.txt"
(cd / && env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "$wurzel/usr/bin/rechenkerne-uebersicht" \
  "$tmp/klasse" --csv "$tmp/protokolle.csv") || fehler "Klassenübersicht ohne Fenster gescheitert"
grep -q $'^Anna;3 a;12.12.2026;1;0;0;0;100,0;4,0;anna.txt\r$' "$tmp/protokolle.csv" \
  || fehler "Klassenübersicht: unerwartete CSV-Datei: $(cat "$tmp/protokolle.csv")"
geaendert="$(find "$wurzel" -newer "$stempel" -print)"
[ -z "$geaendert" ] || fehler "Das Programm hat geschrieben: $geaendert"
echo "Paket in Ordnung"
