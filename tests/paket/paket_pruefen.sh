#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, runs lintian on it where lintian is installed
# (no error, no warning), unpacks it into a temporary folder (nothing is
# installed), checks licence, changelog, manual pages, stripped binaries,
# desktop entry, icons, metadata, the MIME type of assignment files and
# dependencies, asks the command for its version without a window system,
# makes the unpacked tree read-only and starts the program from there through
# its command, far enough to open a help topic from its own HTMLHelp folder,
# and once with --vorlesen, far enough to find its speech module and say that
# no speech service answers.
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
# Reading aloud is recommended, not required: the program runs without it.
empf="$(dpkg-deb -f "$deb" Recommends)"
for p in libspeechd2 speech-dispatcher speech-dispatcher-espeak-ng; do
  grep -q "$p" <<<"$empf" || fehler "Empfehlung $p fehlt: $empf"
  ! grep -q "$p" <<<"$abh" || fehler "$p ist Abhängigkeit statt Empfehlung: $abh"
done

if command -v lintian >/dev/null; then
  befund="$(lintian "$deb" 2>/dev/null || true)"
  [ -z "$befund" ] || echo "$befund"
  ! grep -q '^[EW]: ' <<<"$befund" || fehler "lintian meldet Fehler oder Warnungen"
else
  echo "lintian ist nicht installiert: Prüfung übersprungen"
fi

beschreibung="$(dpkg-deb -f "$deb" Description)"
breiteste="$(LC_ALL=C.UTF-8 wc -L <<<"$beschreibung")"
[ "$breiteste" -le 80 ] || fehler "Beschreibungszeile mit $breiteste Spalten (höchstens 80)"

wurzel="$tmp/wurzel"
dpkg-deb -x "$deb" "$wurzel"
doku="$wurzel/usr/share/doc/rechenkerne"
head -1 "$doku/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
  || fehler "copyright nicht im maschinenlesbaren Format"
grep -qx 'License: GPL-3+' "$doku/copyright" || fehler "copyright nennt die Lizenz nicht"
grep -q '^Source: ' "$doku/copyright" || fehler "copyright nennt die Quelle nicht"

# gzip -9n: no name and no time stamp in the header, best compression.
gepackt_wie_debian() {
  [ "$(od -An -tx1 -j3 -N6 "$1" | tr -d ' \n')" = "000000000002" ] || fehler "$1 nicht mit gzip -9n gepackt"
  gzip -t "$1" || fehler "$1 ist kaputt"
}
gepackt_wie_debian "$doku/changelog.gz"
version="$(dpkg-deb -f "$deb" Version)"
zcat "$doku/changelog.gz" | head -1 | grep -q "^rechenkerne ($version) " || fehler "changelog passt nicht zur Version $version"

# Every command has its manual page; every program is stripped.
for befehl in "$wurzel"/usr/bin/*; do
  seite="$wurzel/usr/share/man/man1/$(basename "$befehl").1.gz"
  [ -s "$seite" ] || fehler "Handbuchseite für $(basename "$befehl") fehlt"
  gepackt_wie_debian "$seite"
done
while IFS= read -r -d '' datei; do
  if [ "$(head -c4 "$datei")" = $'\x7fELF' ]; then
    ! readelf -S "$datei" | grep -qE '\.debug_|\.symtab' || fehler "$datei ist nicht gestrippt"
  fi
done < <(find "$wurzel" -type f \( -perm -u+x -o -name '*.so' \) -print0)
ordner="$wurzel/usr/lib/rechenkerne"
[ -x "$ordner/rechenkerne" ] || fehler "Programm fehlt"
[ -s "$ordner/vorlesen.so" ] || fehler "Sprachmodul fehlt"
! readelf -d "$ordner/rechenkerne" | grep -q 'NEEDED.*libspeechd' || fehler "Programm hängt an der Sprachausgabe"
[ -s "$ordner/HTMLHelp/FENOR_Hilfe.qch" ] || fehler "Hilfedatei fehlt"
[ -s "$ordner/HTMLHelp/FENOR_Hilfe.qhc" ] || fehler "Hilfesammlung fehlt"
[ -L "$wurzel/usr/bin/rechenkerne" ] || fehler "Befehl /usr/bin/rechenkerne fehlt"
[ "$(readlink "$wurzel/usr/bin/rechenkerne")" = "../lib/rechenkerne/rechenkerne" ] || fehler "Befehl zeigt woandershin"

desktop="$wurzel/usr/share/applications/de.fenor.rechenkerne.desktop"
desktop-file-validate "$desktop" || fehler "Desktop-Eintrag ungültig"
grep -q '^Categories=.*Education' "$desktop" && grep -q '^Categories=.*Math' "$desktop" || fehler "Kategorien"
grep -qx 'Actions=tafel;vorlesen;blitzrunde;' "$desktop" \
  && grep -A3 -x '\[Desktop Action tafel\]' "$desktop" | grep -qx 'Name=Groß für Tafel und Beamer' \
  && grep -A3 -x '\[Desktop Action tafel\]' "$desktop" | grep -qx 'Exec=rechenkerne --bildschirmfuellend' \
  || fehler "Menüaktion für Tafel und Beamer fehlt"
grep -A3 -x '\[Desktop Action vorlesen\]' "$desktop" | grep -qx 'Name=Mit Vorlesen' \
  && grep -A3 -x '\[Desktop Action vorlesen\]' "$desktop" | grep -qx 'Exec=rechenkerne --vorlesen' \
  || fehler "Menüaktion Mit Vorlesen fehlt"
grep -A3 -x '\[Desktop Action blitzrunde\]' "$desktop" | grep -qx 'Name=Blitzrunde für die Klasse' \
  && grep -A3 -x '\[Desktop Action blitzrunde\]' "$desktop" | grep -qx 'Exec=rechenkerne --blitzrunde' \
  || fehler "Menüaktion Blitzrunde für die Klasse fehlt"

# Assignment files: a double click opens them with the program.
grep -qx 'Exec=rechenkerne %f' "$desktop" && grep -qx 'MimeType=application/x-rechenkerne-auftrag;' "$desktop" \
  || fehler "Desktop-Eintrag öffnet keine Übungsaufträge"
mime="$wurzel/usr/share/mime/packages/de.fenor.rechenkerne.xml"
[ -s "$mime" ] || fehler "MIME-Typ der Übungsaufträge fehlt"
[ -s "$wurzel/usr/share/icons/hicolor/scalable/mimetypes/application-x-rechenkerne-auftrag.svg" ] \
  || fehler "Symbol der Übungsaufträge fehlt"
if command -v update-mime-database >/dev/null; then
  mkdir -p "$tmp/mime/packages"
  cp "$mime" "$tmp/mime/packages/"
  XDG_DATA_HOME="$tmp" update-mime-database "$tmp/mime" >"$tmp/mime.log" 2>&1 || { cat "$tmp/mime.log" >&2; fehler "MIME-Typ ungültig"; }
  [ ! -s "$tmp/mime.log" ] || { cat "$tmp/mime.log" >&2; fehler "MIME-Typ mit Warnungen"; }
  grep -qx 'application/x-rechenkerne-auftrag:\*\.rechenkerne' <(cut -d: -f2- "$tmp/mime/globs2") \
    || fehler "MIME-Typ ohne Muster *.rechenkerne"
fi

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

grep -q '<project_license>GPL-3.0-or-later</project_license>' "$meta" || fehler "Lizenz in den Metadaten"

# Version and a wrong call are answered before any window, without a window system.
ohne_bildschirm() { env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=keine "$wurzel/usr/bin/rechenkerne" "$@"; }
[ "$(ohne_bildschirm --version)" = "Rechenkerne 3.0" ] || fehler "--version"
code=0
ohne_bildschirm --gibtsnicht >/dev/null 2>"$tmp/falsch" || code=$?
[ "$code" = 2 ] && grep -q '^rechenkerne: Unbekannte Option' "$tmp/falsch" || fehler "falscher Aufruf: Code $code"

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
  "$tmp/klasse" --csv "$tmp/protokolle.csv" --auftraege "$tmp/auftraege" --arbeitsblaetter "$tmp/blaetter.pdf") \
  || fehler "Klassenübersicht ohne Fenster gescheitert"
grep -q $'^Anna;3 a;12.12.2026;1;0;0;0;"100,0";"4,0";anna.txt;"0,0"\r$' "$tmp/protokolle.csv" \
  || fehler "Klassenübersicht: unerwartete CSV-Datei: $(cat "$tmp/protokolle.csv")"
# 7 + 5 took 4 seconds: it does not sit yet.
grep -q $'^7 + 5\r$' "$tmp/auftraege/Anna 3 a.rechenkerne" \
  || fehler "Klassenübersicht: kein Übungsauftrag für Anna: $(ls "$tmp/auftraege")"
# Her worksheet and the solutions, laid out with the fonts the package needs.
[ "$(head -c 5 "$tmp/blaetter.pdf")" = "%PDF-" ] && [ "$(grep -ac '/Type /Page$' "$tmp/blaetter.pdf")" = 2 ] \
  || fehler "Klassenübersicht: keine Arbeitsblätter"
# With --vorlesen it loads the speech module from its folder and, finding no
# speech service (none on the socket given, none started on demand), says so
# on standard error and waits in its message box; ended here.
mkdir -p "$tmp/ohne_start/speech-dispatcher"
echo DisableAutoSpawn >"$tmp/ohne_start/speech-dispatcher/speechd.conf"
(cd / && exec env QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$tmp/ohne_start" \
   SPEECHD_ADDRESS="unix_socket:$tmp/keiner.sock" "$wurzel/usr/bin/rechenkerne" --vorlesen 2>"$tmp/vorlesen") &
vorlesen=$!
for _ in $(seq 200); do
  grep -q '^rechenkerne: ' "$tmp/vorlesen" && break
  sleep 0.1
done
kill "$vorlesen" 2>/dev/null || true
wait "$vorlesen" 2>/dev/null || true
grep -qx 'rechenkerne: Vorlesen ist nicht möglich: Der Sprachdienst (speech-dispatcher) ist nicht erreichbar.' \
  "$tmp/vorlesen" || { cat "$tmp/vorlesen" >&2; fehler "Vorlesen aus dem Paket: unerwartete Meldung"; }
geaendert="$(find "$wurzel" -newer "$stempel" -print)"
[ -z "$geaendert" ] || fehler "Das Programm hat geschrieben: $geaendert"
echo "Paket in Ordnung"
