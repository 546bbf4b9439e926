<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="de">
    <context>
        <name>rk::Auftragsstart</name>
        <message>
            <source>Übungsauftrag</source>
            <extracomment>The content in the exercise header when a teacher's assignment file has no title of its own.
----------
The title of that message: an "Übungsauftrag" is a file of tasks a teacher gives the pupil.</extracomment>
            <translation>Задание</translation>
        </message>
        <message>
            <source>Name und Klasse eingeben</source>
            <extracomment>The tooltip of "Zurück" on the practice time screen when it leads back to the name screen.</extracomment>
            <translation>Ввести имя и класс</translation>
        </message>
        <message>
            <source>Der Übungsauftrag kann nicht geöffnet werden.

Datei: %1
Gründe:
%2</source>
            <extracomment>A message when the program cannot open a teacher's assignment file; %1 is the file's name, %2 the reasons (in German, one per line).</extracomment>
            <translation>Не удалось открыть задание.

Файл: %1
Причины:
%2</translation>
        </message>
        <message>
            <source>Der Übungsauftrag kann nicht geöffnet werden.

Datei: %1
Grund: %2</source>
            <extracomment>A message when the program cannot open a teacher's assignment file; %1 is the file's name, %2 the reason (in German).</extracomment>
            <translation>Не удалось открыть задание.

Файл: %1
Причина: %2</translation>
        </message>
    </context>
    <context>
        <name>rk::Druckauftrag</name>
        <message>
            <source>Der Drucker konnte nicht angesprochen werden.</source>
            <translation>Не удалось связаться с принтером.</translation>
        </message>
        <message>
            <source>Der Drucker konnte keine neue Seite beginnen.</source>
            <translation>Принтер не смог начать новую страницу.</translation>
        </message>
        <message>
            <source>Der Drucker hat den Auftrag nicht angenommen.</source>
            <translation>Принтер не принял задание печати.</translation>
        </message>
    </context>
    <context>
        <name>rk::FrmAuswertung</name>
        <message>
            <source>Auswertung</source>
            <extracomment>The title of the protocol screen, which shows the result of a practice.</extracomment>
            <translation>Результаты</translation>
        </message>
        <message>
            <source>Protokoll</source>
            <extracomment>What a screen reader calls the field with the (German) protocol of the practice.</extracomment>
            <translation>Результаты</translation>
        </message>
        <message>
            <source>Drucken</source>
            <extracomment>A button on the protocol screen: prints the protocol.</extracomment>
            <translation>Печать</translation>
        </message>
        <message>
            <source>Speichern</source>
            <extracomment>A button on the protocol screen: saves the protocol as a file.</extracomment>
            <translation>Сохранить</translation>
        </message>
        <message>
            <source>Zurück zur Auswahl</source>
            <extracomment>A button on the protocol screen: back to the choice of a content on the start screen.</extracomment>
            <translation>Назад к выбору</translation>
        </message>
        <message>
            <source>Beenden</source>
            <extracomment>A button on the protocol screen: ends the program.</extracomment>
            <translation>Выход</translation>
        </message>
        <message>
            <source>Schwierige
Aufgaben üben</source>
            <extracomment>A button on the protocol screen in two lines ("
" breaks the line): practise the tasks that were wrong or slow once more.</extracomment>
            <translation>Тренируй
трудные примеры</translation>
        </message>
        <message>
            <source>Schwierige Aufgaben üben</source>
            <extracomment>What a screen reader calls the button "Schwierige Aufgaben üben" (the same words on one line).</extracomment>
            <translation>Тренируй трудные примеры</translation>
        </message>
        <message>
            <source>Die Aufgaben, die falsch oder langsam waren, mit einigen schnell gelösten noch einmal üben</source>
            <extracomment>The tooltip of the button "Schwierige Aufgaben üben".</extracomment>
            <translation>Ещё раз потренируй неправильные или медленные примеры вместе с несколькими быстрыми</translation>
        </message>
        <message>
            <source>Alle Aufgaben waren richtig und schnell.</source>
            <extracomment>The tooltip of the button "Schwierige Aufgaben üben" when it is disabled: nothing to practise again.</extracomment>
            <translation>Все ответы были правильными и быстрыми.</translation>
        </message>
        <message>
            <source>Protokoll speichern</source>
            <extracomment>The title of the save dialog and of a message about saving the protocol.</extracomment>
            <translation>Сохранить результаты</translation>
        </message>
        <message>
            <source>*.txt (Text)</source>
            <extracomment>The name of the file type in the save dialog; "*.txt" is the pattern of the file names and stays.</extracomment>
            <translation>*.txt (текст)</translation>
        </message>
        <message>
            <source>Das Protokoll konnte nicht gespeichert werden.

Datei: %1
Grund: %2</source>
            <extracomment>%1 is the file's name, %2 the reason (which may stay German).</extracomment>
            <translation>Не удалось сохранить результаты.

Файл: %1
Причина: %2</translation>
        </message>
        <message>
            <source>Der Drucker hat einen Fehler gemeldet.</source>
            <translation>Принтер сообщил об ошибке.</translation>
        </message>
        <message>
            <source>Das Protokoll konnte nicht gedruckt werden.

Grund: %1</source>
            <extracomment>%1 is the reason.</extracomment>
            <translation>Не удалось распечатать результаты.

Причина: %1</translation>
        </message>
        <message>
            <source>Protokoll drucken</source>
            <translation>Печать результатов</translation>
        </message>
        <message>
            <source>Das Protokoll ist noch nicht gespeichert. Trotzdem weiterüben?</source>
            <translation>Результаты ещё не сохранены. Всё равно тренироваться дальше?</translation>
        </message>
        <message>
            <source>Zurück zum Protokoll</source>
            <extracomment>The tooltip of "Zurück" on the practice time screen when it leads back to the protocol.</extracomment>
            <translation>Назад к результатам</translation>
        </message>
        <message>
            <source>Schwierige Aufgaben</source>
            <extracomment>The content shown in the exercise header when the pupil practises the difficult tasks of the last practice.</extracomment>
            <translation>Трудные примеры</translation>
        </message>
    </context>
    <context>
        <name>rk::FrmBegruessung</name>
        <message>
            <source>Rechenkerne</source>
            <extracomment>The title of the splash screen: "Rechenkerne", the basic facts of arithmetic, is the program's name.
----------
What a screen reader calls the picture of the splash screen: the program's name.</extracomment>
            <translation>Rechenkerne</translation>
        </message>
        <message>
            <source>Rechenkerne wird gestartet</source>
            <extracomment>What a screen reader says while the splash screen shows: the program "Rechenkerne" is starting.</extracomment>
            <translation>Rechenkerne запускается</translation>
        </message>
        <message>
            <source>Version %1</source>
            <extracomment>The version of the program on the splash screen; %1 is its number.</extracomment>
            <translation>Версия %1</translation>
        </message>
    </context>
    <context>
        <name>rk::FrmErgebnisInfo</name>
        <message>
            <source>Die Aufgabe wurde zum fünften Mal nicht richtig gelöst!</source>
            <extracomment>The heading of the notice after the fifth wrong answer to a task.</extracomment>
            <translation>Пятый неправильный ответ на этот пример!</translation>
        </message>
        <message>
            <source>Die richtige Lösung ist:</source>
            <extracomment>The notice after the fifth wrong answer: the task with its answer follows below ("7 · 8 = 56").</extracomment>
            <translation>Правильный ответ:</translation>
        </message>
        <message>
            <source>Gut merken!</source>
            <extracomment>The notice after the fifth wrong answer: the pupil should remember the solution.</extracomment>
            <translation>Хорошо запомни!</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>The button that closes the notice.</extracomment>
            <translation>OK</translation>
        </message>
    </context>
    <context>
        <name>rk::FrmName</name>
        <message>
            <source>Name und Klasse</source>
            <translation>Имя и класс</translation>
        </message>
        <message>
            <source>Eine Eingabe in beide Felder ist für die eindeutige Zuordnung des Protokolls unbedingt erforderlich!</source>
            <translation>Заполни оба поля, чтобы учитель знал, чьи это результаты!</translation>
        </message>
        <message>
            <source>Name:</source>
            <translation>Имя:</translation>
        </message>
        <message>
            <source>Name</source>
            <extracomment>The accessible name of the box for the pupil's name.</extracomment>
            <translation>Имя</translation>
        </message>
        <message>
            <source>Hier name eingeben</source>
            <extracomment>Tooltip of the box for the pupil's name.</extracomment>
            <translation>Напиши здесь своё имя</translation>
        </message>
        <message>
            <source>Klasse:</source>
            <translation>Класс:</translation>
        </message>
        <message>
            <source>Klassenstufe</source>
            <extracomment>The row of buttons for the class level (the year: 1 to 10).</extracomment>
            <translation>Номер класса</translation>
        </message>
        <message>
            <source>Klassengruppe</source>
            <extracomment>The row of buttons for the class group (the letter: a to j).</extracomment>
            <translation>Буква класса</translation>
        </message>
        <message>
            <source>Auswahl der Klasse durch Anklicken der Schalter</source>
            <translation>Выбери класс, нажимая на кнопки</translation>
        </message>
        <message>
            <source>Klassenstufe %1</source>
            <extracomment>A button of the class level row; %1 is the level, a number.</extracomment>
            <translation>Номер класса %1</translation>
        </message>
        <message>
            <source>Klassengruppe %1</source>
            <extracomment>A button of the class group row; %1 is the group, a letter.</extracomment>
            <translation>Буква класса %1</translation>
        </message>
        <message>
            <source>Freie Eingabe:</source>
            <extracomment>Stands before the box where the class may be typed freely.</extracomment>
            <translation>Или напиши:</translation>
        </message>
        <message>
            <source>Klasse</source>
            <extracomment>The accessible name of the box for the class.</extracomment>
            <translation>Класс</translation>
        </message>
        <message>
            <source>Bezeichnung der Klasse kann hier frei über tastatur eingetippt werden</source>
            <translation>Здесь можно написать свой класс с клавиатуры</translation>
        </message>
        <message>
            <source>Zurück</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>Zurück zur Startseite</source>
            <translation>Назад к начальному окну</translation>
        </message>
        <message>
            <source>Abbrechen</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Names- und Klasseneingabe verlassen</source>
            <translation>Выйти, ничего не меняя</translation>
        </message>
        <message>
            <source>Weiter</source>
            <translation>Далее</translation>
        </message>
        <message>
            <source>Aufgaben auswählen</source>
            <translation>Выбрать примеры</translation>
        </message>
    </context>
    <context>
        <name>rk::FrmOptionen</name>
        <message>
            <source>Name und Klassen eingeben</source>
            <extracomment>Tooltip of "Zurück" on one selection screen; means the same as "Name und Klasse eingeben".</extracomment>
            <translation>Ввести имя и класс</translation>
        </message>
        <message>
            <source>Name und Klasse eingeben</source>
            <extracomment>Tooltip of "Zurück" on a selection screen: back to the name screen.</extracomment>
            <translation>Ввести имя и класс</translation>
        </message>
        <message>
            <source>Zum Anfang</source>
            <extracomment>Tooltip of "Abbrechen" on one selection screen; means the same as "Zurück zum Anfang".</extracomment>
            <translation>В начало</translation>
        </message>
        <message>
            <source>Zurück zum Anfang</source>
            <extracomment>Tooltip of "Abbrechen": back to the start screen.</extracomment>
            <translation>Назад в начало</translation>
        </message>
        <message>
            <source>Zurück</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>Abbrechen</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Weiter</source>
            <translation>Далее</translation>
        </message>
        <message>
            <source>Zeit auswählen</source>
            <extracomment>Tooltip of "Weiter": on to choosing the practice time.</extracomment>
            <translation>Выбрать время</translation>
        </message>
    </context>
    <context>
        <name>rk::FrmStart</name>
        <message>
            <source>Addition </source>
            <extracomment>The content chosen on the start screen; the German text ends with a blank.</extracomment>
            <translation>Сложение </translation>
        </message>
        <message>
            <source>10 bis 80 Aufgaben</source>
            <translation>от 10 до 80 примеров</translation>
        </message>
        <message>
            <source>Subtraktion</source>
            <translation>Вычитание</translation>
        </message>
        <message>
            <source>Multiplikation</source>
            <translation>Умножение</translation>
        </message>
        <message>
            <source>10 bis 90 Aufgaben</source>
            <translation>от 10 до 90 примеров</translation>
        </message>
        <message>
            <source>Division</source>
            <translation>Деление</translation>
        </message>
        <message>
            <source>Addition und Subtraktion</source>
            <translation>Сложение и вычитание</translation>
        </message>
        <message>
            <source>10 bis 160 Aufgaben</source>
            <translation>от 10 до 160 примеров</translation>
        </message>
        <message>
            <source>Multiplikation und Division</source>
            <translation>Умножение и деление</translation>
        </message>
        <message>
            <source>10 bis 180 Aufgaben</source>
            <translation>от 10 до 180 примеров</translation>
        </message>
        <message>
            <source>Alle Rechenkerne</source>
            <extracomment>The mixed content of all four operations, chosen on the start screen.</extracomment>
            <translation>Всё вместе</translation>
        </message>
        <message>
            <source>80 bis 340 Aufgaben</source>
            <translation>от 80 до 340 примеров</translation>
        </message>
        <message>
            <source>Dieses Programm wurde speziell für den Unterricht entwickelt. </source>
            <translation>Эта программа создана специально для уроков. </translation>
        </message>
        <message>
            <source>Es hilft dem Schüler bei der Wissensaneignung und unterstützt den Lehrer bei der Festigung des vermittelten Stoffes.</source>
            <translation>Она помогает ученикам учиться, а учителю — закреплять пройденное.</translation>
        </message>
        <message>
            <source>In dieser Version werden die Rechenkerne der vier Rechenarten trainiert. </source>
            <translation>Здесь ты тренируешь табличное сложение, вычитание, умножение и деление. </translation>
        </message>
        <message>
            <source>Ihre Beherrschung bildet die Voraussetzung für ein erfolgreiches Lernen in den höheren Klassen.</source>
            <translation>Кто знает их наизусть, тому легче учиться в старших классах.</translation>
        </message>
        <message>
            <source>Viel Erfolg!</source>
            <translation>Удачи!</translation>
        </message>
        <message>
            <source>FENOR-Unterrichtssoftware</source>
            <extracomment>The maker's name, as on the program's box; "FENOR" is a name.</extracomment>
            <translation>FENOR-Unterrichtssoftware</translation>
        </message>
        <message>
            <source>Training Rechenkerne</source>
            <extracomment>"Rechenkerne", the basic facts of arithmetic, is the program's name.</extracomment>
            <translation>Тренировка Rechenkerne</translation>
        </message>
        <message>
            <source>Für alle Klassen</source>
            <translation>Для всех классов</translation>
        </message>
        <message>
            <source>Mafu, der Rechenfuchs</source>
            <translation>Mafu, лисёнок-математик</translation>
        </message>
        <message>
            <source>Klick auf ein Bild und dann auf den Pfeil!</source>
            <translation>Нажми на картинку, а потом на стрелку!</translation>
        </message>
        <message>
            <source>Ausgewählter Übungsinhalt:</source>
            <translation>Выбрано:</translation>
        </message>
        <message>
            <source>Addition</source>
            <translation>Сложение</translation>
        </message>
        <message>
            <source>Name und Klasse eingeben</source>
            <translation>Ввести имя и класс</translation>
        </message>
        <message>
            <source>Sprache wählen</source>
            <translation>Выбрать язык</translation>
        </message>
        <message>
            <source>FENOR-Unterrichtssoftware Mathematik: Training Rechenkerne</source>
            <translation>FENOR-Unterrichtssoftware Математика: тренировка Rechenkerne</translation>
        </message>
    </context>
    <context>
        <name>rk::FrmUebungen</name>
        <message>
            <source>Klick!</source>
            <extracomment>The start button blinks between "Übung starten!" and this call to click it.</extracomment>
            <translation>Нажми!</translation>
        </message>
        <message>
            <source>Übung starten!</source>
            <extracomment>The blinking start button of the practice.</extracomment>
            <translation>Начать!</translation>
        </message>
        <message>
            <source>Abfrage</source>
            <extracomment>The title of a question box (a question to the pupil, answered Yes or No).</extracomment>
            <translation>Вопрос</translation>
        </message>
        <message>
            <source>Richtig! Der Fuchs zeigt dir den Daumen hoch.</source>
            <extracomment>Praise after a right answer: a picture of the fox, the program's mascot, as a screen reader says it.</extracomment>
            <translation>Правильно! Лисёнок показывает тебе палец вверх.</translation>
        </message>
        <message>
            <source>Richtig! Der Fuchs springt vor Freude.</source>
            <extracomment>Praise after a right answer: a picture of the fox, as a screen reader says it.</extracomment>
            <translation>Правильно! Лисёнок прыгает от радости.</translation>
        </message>
        <message>
            <source>Richtig! Der Fuchs freut sich mit einem Stern.</source>
            <extracomment>Praise after a right answer: a picture of the fox, as a screen reader says it.</extracomment>
            <translation>Правильно! Лисёнок радуется со звёздочкой.</translation>
        </message>
        <message>
            <source>Richtig! Der Fuchs zeigt dir seine Medaille.</source>
            <extracomment>Praise after a right answer: a picture of the fox, as a screen reader says it.</extracomment>
            <translation>Правильно! Лисёнок показывает тебе свою медаль.</translation>
        </message>
        <message>
            <source>Richtig! Der Fuchs strahlt zwischen zwei Sternen.</source>
            <extracomment>Praise after a right answer: a picture of the fox, as a screen reader says it.</extracomment>
            <translation>Правильно! Лисёнок сияет между двумя звёздами.</translation>
        </message>
        <message>
            <source>Richtig!</source>
            <extracomment>Praise after a right answer, as a screen reader says it.</extracomment>
            <translation>Правильно!</translation>
        </message>
        <message>
            <source>FENOR-Unterrichtssoftware Mathematik-Rechenkerne</source>
            <extracomment>The window title of the practice; "FENOR" and "Rechenkerne" are names.</extracomment>
            <translation>FENOR-Unterrichtssoftware Математика – Rechenkerne</translation>
        </message>
        <message>
            <source>FENOR - Unterrichtssoftware</source>
            <extracomment>The header of the practice: the maker's name; "FENOR" is a name.</extracomment>
            <translation>FENOR - Unterrichtssoftware</translation>
        </message>
        <message>
            <source>Für alle Klassen</source>
            <translation>Для всех классов</translation>
        </message>
        <message>
            <source>Rechenkerne</source>
            <extracomment>The header of the practice: the program's name (the basic facts of arithmetic).</extracomment>
            <translation>Rechenkerne</translation>
        </message>
        <message>
            <source>Name</source>
            <extracomment>What a screen reader says the label is: the pupil's name.</extracomment>
            <translation>Имя</translation>
        </message>
        <message>
            <source>Klasse:</source>
            <extracomment>The header: the caption before the pupil's class (form) at school.</extracomment>
            <translation>Класс:</translation>
        </message>
        <message>
            <source>Klasse</source>
            <extracomment>What a screen reader says the label is: the pupil's class (form) at school.</extracomment>
            <translation>Класс</translation>
        </message>
        <message>
            <source>Aufgabenanzahl</source>
            <extracomment>What a screen reader says the label is: how many tasks the practice has.</extracomment>
            <translation>Количество примеров</translation>
        </message>
        <message>
            <source>Zeitvorgabe</source>
            <extracomment>What a screen reader says the label is: how much time the practice has.</extracomment>
            <translation>Время на упражнение</translation>
        </message>
        <message>
            <source>Übungsinhalt:</source>
            <extracomment>The header: the caption before what is practised (e.g. "Addition").</extracomment>
            <translation>Тема:</translation>
        </message>
        <message>
            <source>Übungsinhalt</source>
            <extracomment>What a screen reader says the label is: what is practised (e.g. "Addition").</extracomment>
            <translation>Тема</translation>
        </message>
        <message>
            <source>Aufgabennummer</source>
            <extracomment>What a screen reader says the label is: which task of the practice this is.</extracomment>
            <translation>Номер примера</translation>
        </message>
        <message>
            <source>Restzeit</source>
            <extracomment>What a screen reader says the label is: the time left of the practice.</extracomment>
            <translation>Осталось времени</translation>
        </message>
        <message>
            <source>Übung starten</source>
            <extracomment>The button that starts the practice.</extracomment>
            <translation>Начать</translation>
        </message>
        <message>
            <source>Zum Übungsstart hier klicken!</source>
            <extracomment>The tooltip of the button that starts the practice.</extracomment>
            <translation>Нажми здесь, чтобы начать упражнение!</translation>
        </message>
        <message>
            <source>Aufgabendurchlauf</source>
            <extracomment>What a screen reader says the label is: which run through all tasks this is.</extracomment>
            <translation>Раунд</translation>
        </message>
        <message>
            <source>Fehlversuche:</source>
            <extracomment>The caption of the meter of wrong answers to the task (one bar for each).</extracomment>
            <translation>Ошибки:</translation>
        </message>
        <message>
            <source>Fehlversuch %1</source>
            <extracomment>A bar of the meter of wrong answers, as a screen reader says it: "Fehlversuch 2" is the second wrong answer.</extracomment>
            <translation>Ошибка %1</translation>
        </message>
        <message>
            <source>Übung abbrechen</source>
            <extracomment>The button that ends the practice early.</extracomment>
            <translation>Закончить</translation>
        </message>
        <message>
            <source>Ergebnisprotokoll wird angezeigt</source>
            <extracomment>The tooltip of "Übung abbrechen": the result protocol is shown next.</extracomment>
            <translation>Потом появятся твои результаты</translation>
        </message>
    </context>
    <context>
        <name>rk::FrmUebungen2</name>
        <message>
            <source>Ergebnisse</source>
            <extracomment>What a screen reader says of the group of answer buttons 0 to 100.</extracomment>
            <translation>Ответы</translation>
        </message>
        <message>
            <source>Bitte warten</source>
            <extracomment>What a screen reader says of the cover over the answer buttons while they take no answer.</extracomment>
            <translation>Подожди</translation>
        </message>
    </context>
    <context>
        <name>rk::FrmZeit</name>
        <message>
            <source>Ohne Zeitbegrenzung werden die Aufgaben nach dem Zufallsprinzip gestellt. Nach 1 Aufgabe kann entschieden werden, ob  weiterer geübt werden soll oder nicht.</source>
            <extracomment>Explains the option "ohne Zeitbegrenzung" (no time limit): after one task the pupil is asked whether to go on.</extracomment>
            <translation>Без ограничения времени примеры идут вперемешку. После 1 примера ты решаешь, тренироваться дальше или нет.</translation>
        </message>
        <message numerus="yes">
            <source>Ohne Zeitbegrenzung werden die Aufgaben nach dem Zufallsprinzip gestellt. Nach %n Aufgaben kann entschieden werden, ob  weiterer geübt werden soll oder nicht.</source>
            <extracomment>Explains the option "ohne Zeitbegrenzung" (no time limit): after %n tasks the pupil is asked whether to go on.</extracomment>
            <translation>
                <numerusform>Без ограничения времени примеры идут вперемешку. После %n примера ты решаешь, тренироваться дальше или нет.</numerusform>
                <numerusform>Без ограничения времени примеры идут вперемешку. После %n примеров ты решаешь, тренироваться дальше или нет.</numerusform>
                <numerusform>Без ограничения времени примеры идут вперемешку. После %n примеров ты решаешь, тренироваться дальше или нет.</numerusform>
            </translation>
        </message>
        <message>
            <source>ohne Zeitbegrenzung</source>
            <extracomment>An option of the practice time: no time limit.</extracomment>
            <translation>без ограничения</translation>
        </message>
        <message>
            <source>%1 min</source>
            <extracomment>An option of the practice time: %1 minutes, "min" abbreviating minutes.</extracomment>
            <translation>%1 мин</translation>
        </message>
        <message>
            <source>Übungszeit wählen</source>
            <extracomment>What a screen reader says for the practice time screen, which has no title.</extracomment>
            <translation>Выбери, как долго ты тренируешься</translation>
        </message>
        <message>
            <source>Die Aufgaben werden nach dem Zufallsprinzip so oft wiederholt, bis die eingestellte Übungsdauer abgelaufen ist.</source>
            <extracomment>Explains the options with a time limit.</extracomment>
            <translation>Примеры повторяются вперемешку, пока не кончится выбранное время.</translation>
        </message>
        <message>
            <source>Freie Zeiteingabe:</source>
            <translation>Своё время:</translation>
        </message>
        <message>
            <source>Freie Zeiteingabe in Minuten</source>
            <translation>Своё время в минутах</translation>
        </message>
        <message>
            <source>Minuten (max. %1)</source>
            <extracomment>Stands right of the minutes box; "max." abbreviates "at most", %1 is 60.</extracomment>
            <translation>минут (до %1)</translation>
        </message>
        <message>
            <source>Zurück</source>
            <translation>Назад</translation>
        </message>
        <message>
            <source>Anzahl Aufgaben wählen</source>
            <extracomment>Tooltip of "Zurück": back to choosing the tasks.</extracomment>
            <translation>Выбрать примеры</translation>
        </message>
        <message>
            <source>Abbrechen</source>
            <translation>Отмена</translation>
        </message>
        <message>
            <source>Zurück zum Anfang</source>
            <translation>Назад в начало</translation>
        </message>
        <message>
            <source>Weiter</source>
            <translation>Далее</translation>
        </message>
        <message>
            <source>Zur Übung</source>
            <translation>К упражнению</translation>
        </message>
    </context>
    <context>
        <name>rk::HilfeFenster</name>
        <message>
            <source>Hilfe – Rechenkerne</source>
            <extracomment>The title of the help window; "Rechenkerne" is the program's name.</extracomment>
            <translation>Справка – Rechenkerne</translation>
        </message>
        <message>
            <source>Zurück</source>
            <extracomment>A button of the help window: back to the place read before.</extracomment>
            <translation>Назад</translation>
        </message>
        <message>
            <source>Zur vorher gelesenen Stelle (Alt+Pfeil links)</source>
            <translation>К предыдущему месту (Alt+стрелка влево)</translation>
        </message>
        <message>
            <source>Vor</source>
            <extracomment>A button of the help window: forward to the place read next.</extracomment>
            <translation>Вперёд</translation>
        </message>
        <message>
            <source>Zur nächsten gelesenen Stelle (Alt+Pfeil rechts)</source>
            <translation>К следующему месту (Alt+стрелка вправо)</translation>
        </message>
        <message>
            <source>Startseite</source>
            <extracomment>A button of the help window: to the first page of the help.</extracomment>
            <translation>Начало</translation>
        </message>
        <message>
            <source>Zur Startseite der Hilfe (Alt+Pos1)</source>
            <translation>На первую страницу справки (Alt+Pos1)</translation>
        </message>
        <message>
            <source>Inhalt</source>
            <extracomment>What a screen reader calls the list of the help's topics.</extracomment>
            <translation>Оглавление</translation>
        </message>
        <message>
            <source>Hilfetext</source>
            <extracomment>What a screen reader calls the text of the help page shown.</extracomment>
            <translation>Текст справки</translation>
        </message>
    </context>
    <context>
        <name>rk::Rechenart</name>
        <message>
            <source>Addition</source>
            <translation>Сложение</translation>
        </message>
        <message>
            <source>Subtraktion</source>
            <translation>Вычитание</translation>
        </message>
        <message>
            <source>Multiplikation</source>
            <translation>Умножение</translation>
        </message>
        <message>
            <source>Division</source>
            <translation>Деление</translation>
        </message>
        <message>
            <source>Addition und Subtraktion</source>
            <translation>Сложение и вычитание</translation>
        </message>
        <message>
            <source>Multiplikation und Division</source>
            <translation>Умножение и деление</translation>
        </message>
        <message>
            <source>Alle Rechenarten gemischt</source>
            <translation>Всё вместе вперемешку</translation>
        </message>
    </context>
    <context>
        <name>rk::Speicherdialog</name>
        <message>
            <source>Die Datei %1 existiert bereits.
Soll sie überschrieben werden?</source>
            <extracomment>Asked in the save dialog before a file is replaced; %1 is the file's name.</extracomment>
            <translation>Файл %1 уже есть.
Заменить его?</translation>
        </message>
    </context>
    <context>
        <name>rk::Tafel</name>
        <message>
            <source>Tafel</source>
            <extracomment>What a screen reader says the task is written on: the (chalk) board.</extracomment>
            <translation>Доска</translation>
        </message>
        <message>
            <source>Deine Eingabe</source>
            <extracomment>What a screen reader says of the number the pupil is typing, not given yet.</extracomment>
            <translation>Твой ответ</translation>
        </message>
        <message>
            <source>Abdeckung</source>
            <extracomment>What a screen reader says of the green cover the sponge pulls over the board as it wipes.</extracomment>
            <translation>Шторка</translation>
        </message>
        <message>
            <source>Schwamm</source>
            <extracomment>What a screen reader says of the sponge that wipes the board.</extracomment>
            <translation>Губка</translation>
        </message>
    </context>
    <context>
        <name>rk::Vorleser</name>
        <message>
            <source>Das Vorlesemodul %1 fehlt.</source>
            <extracomment>%1 is the path of the speech module's file.</extracomment>
            <translation>Нет модуля чтения вслух %1.</translation>
        </message>
        <message>
            <source>Die Sprachausgabe ist nicht installiert (Paket %1).</source>
            <extracomment>"libspeechd2" is the name of a package.</extracomment>
            <translation>Озвучивание не установлено (пакет %1).</translation>
        </message>
        <message>
            <source>Das Vorlesemodul lässt sich nicht laden (%1).</source>
            <extracomment>%1 is the system's own message, often in English.</extracomment>
            <translation>Не удаётся загрузить модуль чтения вслух (%1).</translation>
        </message>
        <message>
            <source>Das Vorlesemodul %1 passt nicht zu diesem Programm.</source>
            <extracomment>%1 is the path of the speech module's file.</extracomment>
            <translation>Модуль чтения вслух %1 не подходит к этой программе.</translation>
        </message>
        <message>
            <source>Vorlesen</source>
            <extracomment>The title of the message when reading aloud does not work.</extracomment>
            <translation>Чтение вслух</translation>
        </message>
        <message>
            <source>Vorlesen ist nicht möglich: %1</source>
            <extracomment>The message when reading aloud does not work; %1 is the reason.</extracomment>
            <translation>Читать вслух не получается: %1</translation>
        </message>
        <message>
            <source>Für diese Sprache gibt es keine Stimme. Es wird auf Deutsch vorgelesen.</source>
            <extracomment>A message box when the pupil's language has no voice for reading aloud; the program then reads in German.</extracomment>
            <translation>Для этого языка нет голоса. Программа будет читать по-немецки.</translation>
        </message>
    </context>
    <context>
        <name>rk::Zahleingabe</name>
        <message>
            <source>Die Zahl %1 gibt es auf dem Zahlenfeld nicht. Es geht nur bis %2.</source>
            <extracomment>Shown over the board when the pupil typed a number larger than the answer buttons go (19 or 100).</extracomment>
            <translation>Числа %1 нет на кнопках. Есть только до %2.</translation>
        </message>
    </context>
    <context>
        <name>rk::aufgabenliste</name>
        <message>
            <source>keine Aufgabe ausgewählt</source>
            <extracomment>The count of ticked tasks below the check boxes of a selection screen.</extracomment>
            <translation>примеры не выбраны</translation>
        </message>
        <message>
            <source>noch zu wenig Aufgaben ausgewählt (mind. %1)</source>
            <extracomment>Too few tasks ticked to go on; "mind." abbreviates "at least", %1 is 10.</extracomment>
            <translation>мало примеров (не меньше %1)</translation>
        </message>
        <message numerus="yes">
            <source>%n Aufgaben ausgewählt</source>
            <translation>
                <numerusform>выбран %n пример</numerusform>
                <numerusform>выбрано %n примера</numerusform>
                <numerusform>выбрано %n примеров</numerusform>
            </translation>
        </message>
        <message>
            <source>noch zu wenig Aufgaben ausgewählt, mindestens %1</source>
            <extracomment>What a screen reader says for "noch zu wenig Aufgaben ausgewählt (mind. 10)"; %1 is 10.</extracomment>
            <translation>пока мало примеров, нужно не меньше %1</translation>
        </message>
        <message>
            <source>Noch mindestens 1 Aufgabe auswählen.</source>
            <extracomment>What the disabled "Weiter" button of a selection screen lacks.</extracomment>
            <translation>Выбери ещё хотя бы 1 пример.</translation>
        </message>
        <message numerus="yes">
            <source>Noch mindestens %n Aufgaben auswählen.</source>
            <extracomment>What the disabled "Weiter" button of a selection screen lacks (%n is 2 to 10).</extracomment>
            <translation>
                <numerusform>Выбери ещё хотя бы %n пример.</numerusform>
                <numerusform>Выбери ещё хотя бы %n примера.</numerusform>
                <numerusform>Выбери ещё хотя бы %n примеров.</numerusform>
            </translation>
        </message>
        <message>
            <source>%1. %2</source>
            <extracomment>Said by a screen reader: the count (%1), then what is lacking (%2).</extracomment>
            <translation>%1. %2</translation>
        </message>
    </context>
    <context>
        <name>rk::aufgabenworte</name>
        <message>
            <source>plus</source>
            <extracomment>The sign + of a task said aloud: "9 plus 7".</extracomment>
            <translation>плюс</translation>
        </message>
        <message>
            <source>minus</source>
            <extracomment>The sign − of a task said aloud: "13 minus 8".</extracomment>
            <translation>минус</translation>
        </message>
        <message>
            <source>mal</source>
            <extracomment>The times sign · of a task said aloud: "7 mal 8" (7 times 8).</extracomment>
            <translation>умножить на</translation>
        </message>
        <message>
            <source>geteilt durch</source>
            <extracomment>The division sign : of a task said aloud: "42 geteilt durch 7" (42 divided by 7).</extracomment>
            <translation>разделить на</translation>
        </message>
        <message>
            <source>gleich</source>
            <extracomment>The equals sign = of a task said aloud: "7 mal 8 gleich 56" (7 times 8 equals 56).</extracomment>
            <translation>равно</translation>
        </message>
    </context>
    <context>
        <name>rk::katalog</name>
        <message>
            <source>ohne 10er Überschreitung</source>
            <extracomment>Frame title over the sets whose sum (or first number) stays within 10.</extracomment>
            <translation>без перехода через десяток</translation>
        </message>
        <message>
            <source>mit 10er Überschreitung</source>
            <extracomment>Frame title over the sets that cross 10 (7 + 5, 12 - 5).</extracomment>
            <translation>с переходом через десяток</translation>
        </message>
        <message>
            <source>Rechenkerne der Addition</source>
            <extracomment>Heading of a selection screen; "Rechenkerne" are the basic facts of arithmetic.</extracomment>
            <translation>Табличное сложение</translation>
        </message>
        <message>
            <source>+ 2 (9 Aufgaben)</source>
            <extracomment>A check box: the tasks "… + 2"; in brackets how many tasks that are. Keep the signs.</extracomment>
            <translation>+ 2 (9 примеров)</translation>
        </message>
        <message>
            <source>+ 3 (8 Aufgaben)</source>
            <translation>+ 3 (8 примеров)</translation>
        </message>
        <message>
            <source>+ 4 (7 Aufgaben)</source>
            <translation>+ 4 (7 примеров)</translation>
        </message>
        <message>
            <source>+ 5 (6 Aufgaben)</source>
            <translation>+ 5 (6 примеров)</translation>
        </message>
        <message>
            <source>+ 6 (5 Aufgaben)</source>
            <translation>+ 6 (5 примеров)</translation>
        </message>
        <message>
            <source>+ 7 (4 Aufgaben)</source>
            <translation>+ 7 (4 примера)</translation>
        </message>
        <message>
            <source>+ 8 (3 Aufgaben)</source>
            <translation>+ 8 (3 примера)</translation>
        </message>
        <message>
            <source>+ 9 (2 Aufgaben)</source>
            <translation>+ 9 (2 примера)</translation>
        </message>
        <message>
            <source>alle (44 Aufgaben)</source>
            <extracomment>The check box that ticks all boxes of its frame; in brackets how many tasks that are.</extracomment>
            <translation>все (44 примера)</translation>
        </message>
        <message>
            <source>+ 2  (1 Aufgabe)</source>
            <translation>+ 2  (1 пример)</translation>
        </message>
        <message>
            <source>+ 3 (2 Aufgaben)</source>
            <translation>+ 3 (2 примера)</translation>
        </message>
        <message>
            <source>+ 4 (3 Aufgaben)</source>
            <translation>+ 4 (3 примера)</translation>
        </message>
        <message>
            <source>+ 5 (4 Aufgaben)</source>
            <translation>+ 5 (4 примера)</translation>
        </message>
        <message>
            <source>+ 7 (6 Aufgaben)</source>
            <translation>+ 7 (6 примеров)</translation>
        </message>
        <message>
            <source>+ 8 (7 Aufgaben)</source>
            <translation>+ 8 (7 примеров)</translation>
        </message>
        <message>
            <source>+ 9 (8 Aufgaben)</source>
            <translation>+ 9 (8 примеров)</translation>
        </message>
        <message>
            <source>alle (36 Aufgaben)</source>
            <translation>все (36 примеров)</translation>
        </message>
        <message>
            <source>Rechenkerne der Subtraktion</source>
            <translation>Табличное вычитание</translation>
        </message>
        <message>
            <source>- 2 (9 Aufgaben)</source>
            <extracomment>A check box: the tasks "… - 2"; in brackets how many tasks that are. Keep the signs.</extracomment>
            <translation>- 2 (9 примеров)</translation>
        </message>
        <message>
            <source>- 3 (8 Aufgaben)</source>
            <translation>- 3 (8 примеров)</translation>
        </message>
        <message>
            <source>- 4 (7 Aufgaben)</source>
            <translation>- 4 (7 примеров)</translation>
        </message>
        <message>
            <source>- 5 (6 Aufgaben)</source>
            <translation>- 5 (6 примеров)</translation>
        </message>
        <message>
            <source>- 6 (5 Aufgaben)</source>
            <translation>- 6 (5 примеров)</translation>
        </message>
        <message>
            <source>- 7 (4 Aufgaben)</source>
            <translation>- 7 (4 примера)</translation>
        </message>
        <message>
            <source>- 8 (3 Aufgaben)</source>
            <translation>- 8 (3 примера)</translation>
        </message>
        <message>
            <source>- 9 (2 Aufgaben)</source>
            <translation>- 9 (2 примера)</translation>
        </message>
        <message>
            <source>- 2  (1 Aufgabe)</source>
            <translation>- 2  (1 пример)</translation>
        </message>
        <message>
            <source>- 3 (2 Aufgaben)</source>
            <translation>- 3 (2 примера)</translation>
        </message>
        <message>
            <source>- 4 (3 Aufgaben)</source>
            <translation>- 4 (3 примера)</translation>
        </message>
        <message>
            <source>- 5 (4 Aufgaben)</source>
            <translation>- 5 (4 примера)</translation>
        </message>
        <message>
            <source>- 7 (6 Aufgaben)</source>
            <translation>- 7 (6 примеров)</translation>
        </message>
        <message>
            <source>- 8 (7 Aufgaben)</source>
            <translation>- 8 (7 примеров)</translation>
        </message>
        <message>
            <source>- 9 (8 Aufgaben)</source>
            <translation>- 9 (8 примеров)</translation>
        </message>
        <message>
            <source>Rechenkerne der Addition und Subtraktion</source>
            <translation>Табличное сложение и вычитание</translation>
        </message>
        <message>
            <source>+ 2 / - 2 (18 Aufgaben)</source>
            <extracomment>A check box: the tasks "… + 2" and "… - 2"; in brackets how many tasks that are. Keep the signs.</extracomment>
            <translation>+ 2 / - 2 (18 примеров)</translation>
        </message>
        <message>
            <source>+ 3 / - 3 (16 Aufgaben)</source>
            <translation>+ 3 / - 3 (16 примеров)</translation>
        </message>
        <message>
            <source>+ 4 / - 4 (14 Aufgaben)</source>
            <translation>+ 4 / - 4 (14 примеров)</translation>
        </message>
        <message>
            <source>+ 5 / - 5 (12 Aufgaben)</source>
            <translation>+ 5 / - 5 (12 примеров)</translation>
        </message>
        <message>
            <source>+ 6 / - 6 (10 Aufgaben)</source>
            <translation>+ 6 / - 6 (10 примеров)</translation>
        </message>
        <message>
            <source>+ 7 / - 7 (8 Aufgaben)</source>
            <translation>+ 7 / - 7 (8 примеров)</translation>
        </message>
        <message>
            <source>+ 8 /- 8 (6 Aufgaben)</source>
            <translation>+ 8 /- 8 (6 примеров)</translation>
        </message>
        <message>
            <source>+ 9 / - 9  (4 Aufgaben)</source>
            <translation>+ 9 / - 9  (4 примера)</translation>
        </message>
        <message>
            <source>alle (88 Aufgaben)</source>
            <translation>все (88 примеров)</translation>
        </message>
        <message>
            <source>+ 2 / - 2  (2 Aufgaben)</source>
            <translation>+ 2 / - 2  (2 примера)</translation>
        </message>
        <message>
            <source>+ 3 / - 3 (4 Aufgaben)</source>
            <translation>+ 3 / - 3 (4 примера)</translation>
        </message>
        <message>
            <source>+ 4 / - 4 (6 Aufgaben)</source>
            <translation>+ 4 / - 4 (6 примеров)</translation>
        </message>
        <message>
            <source>+ 5 / - 5 (8 Aufgaben)</source>
            <translation>+ 5 / - 5 (8 примеров)</translation>
        </message>
        <message>
            <source>+ 7 / - 7 (12 Aufgaben)</source>
            <translation>+ 7 / - 7 (12 примеров)</translation>
        </message>
        <message>
            <source>+ 8 / - 8 (14 Aufgaben)</source>
            <translation>+ 8 / - 8 (14 примеров)</translation>
        </message>
        <message>
            <source>+ 9 / - 9 (16 Aufgaben)</source>
            <translation>+ 9 / - 9 (16 примеров)</translation>
        </message>
        <message>
            <source>alle (72 Aufgaben)</source>
            <translation>все (72 примера)</translation>
        </message>
        <message>
            <source>Rechenkerne der Multiplikation</source>
            <translation>Табличное умножение</translation>
        </message>
        <message>
            <source>Malfolge der 2</source>
            <extracomment>A check box: the times table of 2 (1 · 2 to 10 · 2).</extracomment>
            <translation>Таблица умножения на 2</translation>
        </message>
        <message>
            <source>Malfolge der 3</source>
            <translation>Таблица умножения на 3</translation>
        </message>
        <message>
            <source>Malfolge der 4</source>
            <translation>Таблица умножения на 4</translation>
        </message>
        <message>
            <source>Malfolge der 5</source>
            <translation>Таблица умножения на 5</translation>
        </message>
        <message>
            <source>Malfolge der 6</source>
            <translation>Таблица умножения на 6</translation>
        </message>
        <message>
            <source>Malfolge der 7</source>
            <translation>Таблица умножения на 7</translation>
        </message>
        <message>
            <source>Malfolge der 8</source>
            <translation>Таблица умножения на 8</translation>
        </message>
        <message>
            <source>Malfolge der 9</source>
            <translation>Таблица умножения на 9</translation>
        </message>
        <message>
            <source>Malfolge der 10</source>
            <translation>Таблица умножения на 10</translation>
        </message>
        <message>
            <source>alle Malfolgen</source>
            <extracomment>The check box that ticks every times table.</extracomment>
            <translation>все таблицы</translation>
        </message>
        <message>
            <source>Rechenkerne der Division</source>
            <translation>Табличное деление</translation>
        </message>
        <message>
            <source>durch 2</source>
            <extracomment>A check box: the divisions by 2 (2 : 2 to 20 : 2).</extracomment>
            <translation>деление на 2</translation>
        </message>
        <message>
            <source>durch 3</source>
            <translation>деление на 3</translation>
        </message>
        <message>
            <source>durch 4</source>
            <translation>деление на 4</translation>
        </message>
        <message>
            <source>durch 5</source>
            <translation>деление на 5</translation>
        </message>
        <message>
            <source>durch 6</source>
            <translation>деление на 6</translation>
        </message>
        <message>
            <source>durch 7</source>
            <translation>деление на 7</translation>
        </message>
        <message>
            <source>durch 8</source>
            <translation>деление на 8</translation>
        </message>
        <message>
            <source>durch 9</source>
            <translation>деление на 9</translation>
        </message>
        <message>
            <source>durch 10</source>
            <translation>деление на 10</translation>
        </message>
        <message>
            <source>alle</source>
            <extracomment>The check box that ticks every other box of the screen: "all".</extracomment>
            <translation>все</translation>
        </message>
        <message>
            <source>Rechenkerne der Multiplikation und Division</source>
            <translation>Табличное умножение и деление</translation>
        </message>
        <message>
            <source>Mal und durch 2</source>
            <extracomment>A check box: the times table of 2 and the divisions by 2.</extracomment>
            <translation>Умножать и делить на 2</translation>
        </message>
        <message>
            <source>Mal und durch 3</source>
            <translation>Умножать и делить на 3</translation>
        </message>
        <message>
            <source>Mal und durch 4</source>
            <translation>Умножать и делить на 4</translation>
        </message>
        <message>
            <source>Mal und durch 5</source>
            <translation>Умножать и делить на 5</translation>
        </message>
        <message>
            <source>Mal und durch 6</source>
            <translation>Умножать и делить на 6</translation>
        </message>
        <message>
            <source>Mal und durch 7</source>
            <translation>Умножать и делить на 7</translation>
        </message>
        <message>
            <source>Mal und durch 8</source>
            <translation>Умножать и делить на 8</translation>
        </message>
        <message>
            <source>Mal und durch 9</source>
            <translation>Умножать и делить на 9</translation>
        </message>
        <message>
            <source>Mal und durch 10</source>
            <translation>Умножать и делить на 10</translation>
        </message>
        <message>
            <source>alle Rechenkerne</source>
            <extracomment>The check box that ticks all four operations.</extracomment>
            <translation>все примеры</translation>
        </message>
        <message>
            <source>Addition</source>
            <translation>Сложение</translation>
        </message>
        <message>
            <source>Subtraktion</source>
            <translation>Вычитание</translation>
        </message>
        <message>
            <source>Multiplikation</source>
            <translation>Умножение</translation>
        </message>
        <message>
            <source>Division</source>
            <translation>Деление</translation>
        </message>
        <message>
            <source>Rechenkerne gemischt</source>
            <extracomment>Heading of the selection screen of all four operations mixed.</extracomment>
            <translation>Всё вместе вперемешку</translation>
        </message>
    </context>
    <context>
        <name>rk::texte</name>
        <message>
            <source>Soll das Programm wirklich beendet werden?</source>
            <translation>Точно закрыть программу?</translation>
        </message>
        <message>
            <source>Sicherheitsabfrage</source>
            <translation>Вопрос</translation>
        </message>
        <message>
            <source>Fehlermeldung</source>
            <translation>Ошибка</translation>
        </message>
        <message>
            <source>Bei der Zuordnung der Aufgaben ist ein Fehler aufgetreten. Bitte starten Sie das Programm neu!</source>
            <translation>При распределении примеров произошла ошибка. Пожалуйста, перезапустите программу!</translation>
        </message>
        <message>
            <source>Es ist ein Systemfehler aufgetreten. Bitte starten Sie das Programm neu!</source>
            <translation>Произошла системная ошибка. Пожалуйста, перезапустите программу!</translation>
        </message>
        <message>
            <source>Beim Generieren der Abschlussanzeige ist ein Fehler aufgetreten. Bitte starten Sie das Programm neu!</source>
            <translation>При создании итогового окна произошла ошибка. Пожалуйста, перезапустите программу!</translation>
        </message>
        <message>
            <source>Es ist ein unerwarteter Fehler aufgetreten. Bitte starten Sie das Programm neu!</source>
            <translation>Произошла непредвиденная ошибка. Пожалуйста, перезапустите программу!</translation>
        </message>
        <message>
            <source>FENOR-Unterrichtssoftware  ·  Mathematik: Training Rechenkerne  ·  Version 3.0</source>
            <extracomment>The footer of the start screen; "FENOR" and "Rechenkerne" are names.</extracomment>
            <translation>FENOR-Unterrichtssoftware  ·  Математика: тренировка Rechenkerne  ·  Версия 3.0</translation>
        </message>
    </context>
    <context>
        <name>rk::uebungslogik</name>
        <message>
            <source>%1. Aufgabe</source>
            <extracomment>Above the board: which task of the practice this is ("7. Aufgabe": the 7th task).</extracomment>
            <translation>Пример %1</translation>
        </message>
        <message numerus="yes">
            <source>noch %n Minuten</source>
            <extracomment>Above the board: the time left of the practice, in minutes.</extracomment>
            <translation>
                <numerusform>ещё %n минута</numerusform>
                <numerusform>ещё %n минуты</numerusform>
                <numerusform>ещё %n минут</numerusform>
            </translation>
        </message>
        <message>
            <source>noch eine Minute</source>
            <extracomment>Above the board: the time left of the practice is one minute.</extracomment>
            <translation>ещё одна минута</translation>
        </message>
        <message>
            <source>1 Fehlversuch</source>
            <extracomment>How many wrong answers the pupil gave to this task: exactly one.</extracomment>
            <translation>1 ошибка</translation>
        </message>
        <message numerus="yes">
            <source>%n Fehlversuche</source>
            <extracomment>How many wrong answers the pupil gave to this task (0, 2 to 5).</extracomment>
            <translation>
                <numerusform>%n ошибка</numerusform>
                <numerusform>%n ошибки</numerusform>
                <numerusform>%n ошибок</numerusform>
            </translation>
        </message>
        <message>
            <source>%1. Aufgabendurchlauf</source>
            <extracomment>Which run through all tasks this is ("2. Aufgabendurchlauf": the 2nd run through the tasks).</extracomment>
            <translation>%1-й раунд</translation>
        </message>
        <message>
            <source>%1. Aufgaben-</source>
            <extracomment>"%1. Aufgabendurchlauf" split over two short lines: this is the first line, ending with a hyphen.</extracomment>
            <translation>%1-й</translation>
        </message>
        <message>
            <source>    durchlauf</source>
            <extracomment>"%1. Aufgabendurchlauf" split over two short lines: this is the second line, indented by four blanks.</extracomment>
            <translation>    раунд</translation>
        </message>
        <message>
            <source>%1, %2</source>
            <extracomment>What a screen reader says of a new task: its number, then the task in words ("11. Aufgabe, 7 mal 8 gleich").</extracomment>
            <translation>%1, %2</translation>
        </message>
        <message>
            <source>%1 ist leider falsch. %2.</source>
            <extracomment>What a screen reader says after a wrong answer: the number given, then how many wrong answers ("15 ist leider falsch. 1 Fehlversuch.").</extracomment>
            <translation>%1 — к сожалению, неправильно. %2.</translation>
        </message>
        <message>
            <source>Die richtige Lösung ist %1. Gut merken!</source>
            <extracomment>Said after the fifth wrong answer: the task with its answer in words ("7 mal 8 gleich 56").</extracomment>
            <translation>Правильный ответ: %1. Хорошо запомни!</translation>
        </message>
        <message>
            <source>Richtig!</source>
            <extracomment>Said aloud after a right answer.</extracomment>
            <translation>Правильно!</translation>
        </message>
        <message>
            <source>Leider falsch.</source>
            <extracomment>Said aloud after a wrong answer.</extracomment>
            <translation>К сожалению, неправильно.</translation>
        </message>
        <message>
            <source>Die Übung ist zu Ende.</source>
            <extracomment>Said aloud when the practice is over and the protocol appears.</extracomment>
            <translation>Упражнение закончено.</translation>
        </message>
        <message>
            <source>Alle Aufgaben wurden gelöst. Soll die Übung fortgesetzt werden?</source>
            <extracomment>A question to the pupil after the last task of a run; the answers are Yes and No.</extracomment>
            <translation>Все примеры решены. Тренироваться дальше?</translation>
        </message>
        <message>
            <source>Soll die Übung wirklich beendet werden?</source>
            <extracomment>A question to the pupil who clicked "Übung abbrechen"; the answers are Yes and No.</extracomment>
            <translation>Точно закончить упражнение?</translation>
        </message>
    </context>
    <context>
        <name>rk::zeitwahl</name>
        <message>
            <source>1 Aufgabe</source>
            <extracomment>How many tasks the practice has, in the header of the exercise screen.</extracomment>
            <translation>1 пример</translation>
        </message>
        <message numerus="yes">
            <source>%n Aufgaben</source>
            <extracomment>How many tasks the practice has, in the header of the exercise screen.</extracomment>
            <translation>
                <numerusform>%n пример</numerusform>
                <numerusform>%n примера</numerusform>
                <numerusform>%n примеров</numerusform>
            </translation>
        </message>
        <message>
            <source>keine Zeitvorgabe</source>
            <extracomment>The time limit in the header of the exercise screen: the practice has none.</extracomment>
            <translation>без ограничения</translation>
        </message>
        <message>
            <source>1 Minuten   </source>
            <extracomment>The time limit in the header of the exercise screen: one minute. The three blanks at the end stay.</extracomment>
            <translation>1 минута   </translation>
        </message>
        <message numerus="yes">
            <source>%n Minuten   </source>
            <extracomment>The time limit in the header of the exercise screen, in minutes. The three blanks at the end stay.</extracomment>
            <translation>
                <numerusform>%n минута   </numerusform>
                <numerusform>%n минуты   </numerusform>
                <numerusform>%n минут   </numerusform>
            </translation>
        </message>
        <message>
            <source>Addition</source>
            <extracomment>The practice content in the header of the exercise screen.</extracomment>
            <translation>Сложение</translation>
        </message>
        <message>
            <source>Subtraktion</source>
            <translation>Вычитание</translation>
        </message>
        <message>
            <source>Addition und Subtraktion</source>
            <translation>Сложение и вычитание</translation>
        </message>
        <message>
            <source>Multiplikation</source>
            <translation>Умножение</translation>
        </message>
        <message>
            <source>Division</source>
            <translation>Деление</translation>
        </message>
        <message>
            <source>Multiplikation und Division</source>
            <translation>Умножение и деление</translation>
        </message>
        <message>
            <source>Alle Grundrechenarten</source>
            <extracomment>The practice content of all four operations mixed, in the header of the exercise screen.</extracomment>
            <translation>Всё вместе</translation>
        </message>
    </context>
</TS>
