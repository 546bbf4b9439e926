#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole practice beside the screen reader Orca, as a blind pupil does it.

Run it inside the team's tool mit-orca, which starts Orca under Xvfb and
prints what Orca said:

    mit-orca /usr/bin/python3 tools/orca_uebung.py [build/programm/rechenkerne]

It presses keys with xdotool and listens to what Orca says (the file named by
ORCA_GESPROCHEN): it learns each task from what it hears and answers it. The
practice: start screen (Multiplikation), name and class, selection ("Malfolge
der 2" ticked, unticked, ticked), no time limit; in the exercise right typed
answers, a wrong typed one, five wrong ones with the solution notice, Orca's
"where am I" on the board, an answer through the large pad by Tab; at the end
of the run "Ja", one task of the second run, then "Übung abbrechen" and the
protocol, read with the arrow keys; "Beenden". Each step is noted in the
transcript ("### ..."). Exit code 1 when something expected was not heard:
the name box named without a colon, the first task once with its number, a
protocol line in words.
"""
import os
import re
import subprocess
import sys
import time

GESPROCHEN = os.environ["ORCA_GESPROCHEN"]
PROGRAMM = sys.argv[1] if len(sys.argv) > 1 else "build/programm/rechenkerne"
fehler = []
gelesen = 0


def neu():
    """What Orca said since the last call."""
    global gelesen
    with open(GESPROCHEN, encoding="utf-8", errors="replace") as datei:
        zeilen = [z.split("\t", 1)[1].rstrip("\n") for z in datei if "\t" in z]
    ergebnis = zeilen[gelesen:]
    gelesen = len(zeilen)
    return ergebnis


def notiz(text):
    """A note in the transcript between what Orca said."""
    with open(GESPROCHEN, "a", encoding="utf-8") as datei:
        datei.write(f"{time.time():.3f}\t### {text}\n")
    neu()


def hoeren(muster, hoechstens=8.0):
    """Waits until Orca says something that matches; returns the match."""
    ende = time.time() + hoechstens
    gehoert = []
    while time.time() < ende:
        for zeile in neu():
            gehoert.append(zeile)
            treffer = re.search(muster, zeile)
            if treffer:
                return treffer
        time.sleep(0.1)
    fehler.append(f"nicht gehört: {muster!r} (gehört: {gehoert})")
    return None


def taste(*tasten, pause=0.8):
    for t in tasten:
        subprocess.run(["xdotool", "key", t], check=False)
        time.sleep(pause)


def tippen(text):
    subprocess.run(["xdotool", "type", "--delay", "150", text], check=False)


def tab_bis(muster, rueckwaerts=False, hoechstens=40):
    """Tab (or Shift+Tab) until Orca names what matches."""
    for _ in range(hoechstens):
        subprocess.run(["xdotool", "key", "shift+Tab" if rueckwaerts else "Tab"], check=False)
        ende = time.time() + 1.5
        while time.time() < ende:
            if any(re.search(muster, z) for z in neu()):
                time.sleep(0.5)
                return True
            time.sleep(0.1)
    fehler.append(f"mit Tab nicht erreicht: {muster!r}")
    return False


def fenster_fokus(titel):
    """Gives the window with this title the keyboard focus, as a window
    manager does when the window above it closes (Xvfb runs none)."""
    time.sleep(0.5)
    fenster = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", titel],
                             capture_output=True, text=True, check=False).stdout.split()
    if fenster:
        subprocess.run(["xdotool", "windowfocus", "--sync", fenster[-1]], check=False)


RECHNUNG = {"mal": lambda a, b: a * b, "geteilt durch": lambda a, b: a // b,
            "plus": lambda a, b: a + b, "minus": lambda a, b: a - b}


def aufgabe_hoeren(hoechstens=8.0, erste=False):
    """The result of the task Orca announces next. The first task of the
    practice is heard once, with its number: nothing of it before that."""
    treffer = hoeren(r"(\d+) (mal|geteilt durch|plus|minus) (\d+) gleich", hoechstens)
    if not treffer:
        return 2
    if erste and not treffer.string.startswith("1. Aufgabe, "):
        fehler.append(f"die erste Aufgabe ohne ihre Nummer gehört: {treffer.string!r}")
    return RECHNUNG[treffer.group(2)](int(treffer.group(1)), int(treffer.group(3)))


def antworten(zahl, danach=r"Richtig!"):
    notiz(f"getippt {zahl}, Eingabetaste")
    tippen(str(zahl))
    time.sleep(0.8)
    taste("Return", pause=0.2)
    hoeren(danach)


programm = subprocess.Popen([PROGRAMM])
hoeren(r"Training Rechenkerne", 20)
time.sleep(2)
notiz("Startbildschirm: Pfeil rechts, rechts (Multiplikation), Tab, Leertaste")
taste("Right", "Right", "Tab")
taste("space", pause=2.5)
hoeren(r"^Name Text")
notiz("Name: Anna, Tab, Pfeil rechts, rechts, Tab, Leertaste, Eingabetaste")
tippen("Anna")
time.sleep(1.5)
taste("Tab", "Right", "Right", "Tab", "space")
taste("Return", pause=3)
notiz("Auswahl: Leertaste auf Malfolge der 2, noch einmal, noch einmal; Tab bis Weiter, Leertaste")
taste("space", pause=2)
taste("space", pause=2)
taste("space", pause=2)
tab_bis(r"^Weiter")
taste("space", pause=3)
notiz("Übungszeit: Tab bis 5 min, Pfeil links (ohne Zeitbegrenzung), Tab bis Weiter, Leertaste")
tab_bis(r"^5 min")
taste("Left", pause=1.5)
tab_bis(r"^Weiter")
taste("space", pause=4)
notiz("Übung: Eingabetaste auf Übung starten")
taste("Return", pause=0.2)
for nummer in range(1, 11):
    ergebnis = aufgabe_hoeren(erste=nummer == 1)
    time.sleep(1.5)
    if nummer == 2:
        antworten(15, danach=r"ist leider falsch")
        aufgabe_hoeren()
        time.sleep(1)
    if nummer == 3:
        falsch = 1 if ergebnis != 1 else 3
        for versuch in range(1, 5):
            antworten(falsch, danach=r"ist leider falsch")
            aufgabe_hoeren()
            time.sleep(0.5)
        antworten(falsch, danach=r"Gut merken")
        time.sleep(1.5)
        notiz("Lösungshinweis: Eingabetaste auf OK")
        taste("Return", pause=0.2)
        fenster_fokus("Mathematik-Rechenkerne")
        continue
    if nummer == 4:
        notiz("Orca: Wo bin ich (Eingabetaste des Nummernblocks)")
        taste("KP_Enter", pause=2)
    if nummer == 5:
        notiz("Tab ins Zahlenfeld bis zum Ergebnis, Leertaste")
        if tab_bis(rf"^{ergebnis} Druckknopf", hoechstens=30):
            taste("space", pause=0.2)
            hoeren(r"Richtig!")
        continue
    antworten(ergebnis)
hoeren(r"fortgesetzt", 12)
time.sleep(2)
notiz("Frage am Ende des Durchlaufs: Eingabetaste (Ja)")
taste("Return", pause=0.2)
fenster_fokus("Mathematik-Rechenkerne")
antworten(aufgabe_hoeren())
time.sleep(2)
notiz("Umschalt+Tab bis Übung abbrechen, Leertaste; Frage: Eingabetaste (Ja)")
tab_bis(r"^Übung abbrechen", rueckwaerts=True)
taste("space", pause=2)
taste("Return", pause=4)
notiz("Protokoll: Tab bis zum Protokoll, Pfeil runter fünfmal, Pfeil rechts zweimal")
tab_bis(r"^Protokoll")
taste("Down", "Down", "Down", "Down", "Down", pause=1.5)
hoeren(r"^\d+ (mal|geteilt durch|plus|minus) \d+ gleich \d+, (Fehlversuch \d+ nach )?\d+ Sekunden?(,|$)")
taste("Right", "Right", pause=1.2)
notiz("Tab bis Beenden, Leertaste; Frage: Eingabetaste (Ja)")
tab_bis(r"^Beenden")
taste("space", pause=3)
taste("Return", pause=3)
try:
    programm.wait(timeout=10)
except subprocess.TimeoutExpired:
    programm.kill()
    fehler.append("das Programm hat sich nicht beendet")
notiz(f"Programm beendet ({programm.returncode})")
for f in fehler:
    print("orca_uebung:", f, file=sys.stderr)
sys.exit(1 if fehler else 0)
