<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="de">
    <context>
        <name>rk::FrmZeit</name>
        <message numerus="yes">
            <source>Ohne Zeitbegrenzung werden die Aufgaben nach dem Zufallsprinzip gestellt. Nach %n Aufgaben kann entschieden werden, ob  weiterer geübt werden soll oder nicht.</source>
            <extracomment>Explains the option "ohne Zeitbegrenzung" (no time limit): after %n tasks the pupil is asked whether to go on.</extracomment>
            <translation>
                <numerusform>Ohne Zeitbegrenzung werden die Aufgaben nach dem Zufallsprinzip gestellt. Nach %n Aufgabe kann entschieden werden, ob  weiterer geübt werden soll oder nicht.</numerusform>
                <numerusform>Ohne Zeitbegrenzung werden die Aufgaben nach dem Zufallsprinzip gestellt. Nach %n Aufgaben kann entschieden werden, ob  weiterer geübt werden soll oder nicht.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>rk::aufgabenliste</name>
        <message numerus="yes">
            <source>%n Aufgaben ausgewählt</source>
            <translation>
                <numerusform>%n Aufgabe ausgewählt</numerusform>
                <numerusform>%n Aufgaben ausgewählt</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Noch mindestens %n Aufgaben auswählen.</source>
            <extracomment>What the disabled "Weiter" button of a selection screen lacks (%n is 2 to 10).</extracomment>
            <translation>
                <numerusform>Noch mindestens %n Aufgabe auswählen.</numerusform>
                <numerusform>Noch mindestens %n Aufgaben auswählen.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>rk::uebungslogik</name>
        <message numerus="yes">
            <source>noch %n Minuten</source>
            <extracomment>Above the board: the time left of the practice, in minutes.</extracomment>
            <translation>
                <numerusform>noch %n Minute</numerusform>
                <numerusform>noch %n Minuten</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n Fehlversuche</source>
            <extracomment>How many wrong answers the pupil gave to this task (0, 2 to 5).</extracomment>
            <translation>
                <numerusform>%n Fehlversuch</numerusform>
                <numerusform>%n Fehlversuche</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>rk::zeitwahl</name>
        <message numerus="yes">
            <source>%n Aufgaben</source>
            <extracomment>How many tasks the practice has, in the header of the exercise screen.</extracomment>
            <translation>
                <numerusform>%n Aufgabe</numerusform>
                <numerusform>%n Aufgaben</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n Minuten   </source>
            <extracomment>The time limit in the header of the exercise screen, in minutes. The three blanks at the end stay.</extracomment>
            <translation>
                <numerusform>%n Minute   </numerusform>
                <numerusform>%n Minuten   </numerusform>
            </translation>
        </message>
    </context>
</TS>
