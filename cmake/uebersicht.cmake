# SPDX-License-Identifier: GPL-3.0-or-later
# The class overview in the package: the command /usr/bin/rechenkerne-uebersicht,
# a menu entry of its own with its icon. (Its man page is
# packaging/rechenkerne-uebersicht.1.)
install(TARGETS rechenkerne-uebersicht RUNTIME DESTINATION bin)
install(FILES "${CMAKE_SOURCE_DIR}/resources/klassenuebersicht.svg"
        DESTINATION "share/icons/hicolor/scalable/apps" RENAME "${RK_APP_ID}.uebersicht.svg")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/${RK_APP_ID}.uebersicht.desktop" DESTINATION "share/applications")
string(APPEND CPACK_PACKAGE_DESCRIPTION "
Dazu die Klassenübersicht rechenkerne-uebersicht: sie liest die gespeicherten
Protokolle einer Klasse und zeigt schwierige Aufgaben, Fehler und den Verlauf
jedes Schülers.")
