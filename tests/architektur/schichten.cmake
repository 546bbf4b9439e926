# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a source file includes a header of a folder that does not stand
# below its own. Each folder of src/ belongs to a band; a file may include
# headers of its own folder and of lower bands. Between folders of the same
# band an include is allowed only where the table below names the pair, and
# only in that direction.
#
#   cmake -DQUELLEN=<the src folder> -P schichten.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT QUELLEN)
  message(FATAL_ERROR "QUELLEN fehlt: cmake -DQUELLEN=<src> -P schichten.cmake")
endif()

# Band of each folder: the platform and the state at the bottom, the shell
# above them, the three subsystems above the shell, the class round above
# them (it takes their catalogues, task words and assignment files), the
# composition root and the class overview on top.
set(band_state 0)
set(band_ui 0)
set(band_shell 1)
set(band_selection 2)
set(band_exercise 2)
set(band_evaluation 2)
set(band_blitzrunde 3)
set(band_app 4)
set(band_overview 4)

# Allowed includes inside one band, as "from>to" (a whole folder) or
# "from>to/header.h" (that header only). The protocol's line format is known
# in one place, beside its reader: the task lists and the exercise write
# their lines through it.
set(seitwaerts_erlaubt "selection>evaluation/protokollformat.h" "exercise>evaluation/protokollformat.h")

file(GLOB_RECURSE dateien RELATIVE "${QUELLEN}" "${QUELLEN}/*.h" "${QUELLEN}/*.cpp")
list(SORT dateien)
set(verletzungen 0)
foreach(datei IN LISTS dateien)
  string(FIND "${datei}" "/" schnitt)
  if(schnitt LESS 0)
    message("${datei}: liegt in keinem Ordner einer Schicht")
    math(EXPR verletzungen "${verletzungen} + 1")
    continue()
  endif()
  string(SUBSTRING "${datei}" 0 ${schnitt} von)
  if(NOT DEFINED band_${von})
    message("${datei}: der Ordner ${von} hat in schichten.cmake keine Schicht")
    math(EXPR verletzungen "${verletzungen} + 1")
    continue()
  endif()
  file(STRINGS "${QUELLEN}/${datei}" zeilen REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(zeile IN LISTS zeilen)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" ziel "${zeile}")
    string(FIND "${ziel}" "/" zschnitt)
    if(zschnitt LESS 0)
      continue() # beside the including file: the same folder
    endif()
    string(SUBSTRING "${ziel}" 0 ${zschnitt} nach)
    if(nach STREQUAL von OR NOT EXISTS "${QUELLEN}/${ziel}")
      continue()
    endif()
    if(NOT DEFINED band_${nach})
      message("${datei}: #include \"${ziel}\": der Ordner ${nach} hat in schichten.cmake keine Schicht")
      math(EXPR verletzungen "${verletzungen} + 1")
    elseif(band_${nach} GREATER band_${von})
      message("${datei}: #include \"${ziel}\" läuft nach oben (${von} -> ${nach})")
      math(EXPR verletzungen "${verletzungen} + 1")
    elseif(band_${nach} EQUAL band_${von} AND NOT "${von}>${nach}" IN_LIST seitwaerts_erlaubt
           AND NOT "${von}>${ziel}" IN_LIST seitwaerts_erlaubt)
      message("${datei}: #include \"${ziel}\" läuft zur Seite (${von} -> ${nach})")
      math(EXPR verletzungen "${verletzungen} + 1")
    endif()
  endforeach()
endforeach()

message("Schichtverletzungen: ${verletzungen}")
if(verletzungen GREATER 0)
  message(FATAL_ERROR "Includes gegen die Schichten gefunden")
endif()
