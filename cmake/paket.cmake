# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop integration and the Debian package (cpack -G DEB).
#
# The package puts the program folder (binary, speech module, HTMLHelp) under
# /usr/lib/rechenkerne, a command /usr/bin/rechenkerne (a link to the binary;
# the program finds its folder through the link), the desktop entry, the icon
# in the hicolor theme (SVG and PNGs rendered at build time), the AppStream
# metadata, the MIME type of assignment files with its icon, the manual pages,
# and the copyright and changelog Debian asks for.
# Every installed binary is stripped in the package; the build folder keeps
# its debug information.

set(RK_APP_ID "de.fenor.rechenkerne")

# The icon in the usual sizes, rendered from the SVG at build time.
add_executable(symbol_png tools/symbol_png.cpp)
target_link_libraries(symbol_png PRIVATE Qt6::Gui Qt6::Svg rk_warnings)
set(RK_SYMBOL_SVG "${CMAKE_SOURCE_DIR}/resources/rechenkerne.svg")
set(RK_SYMBOL_PNGS)
foreach(groesse 16 22 24 32 48 64 128 256)
  set(ziel "${CMAKE_BINARY_DIR}/symbole/${groesse}x${groesse}/${RK_APP_ID}.png")
  add_custom_command(
    OUTPUT "${ziel}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${CMAKE_BINARY_DIR}/symbole/${groesse}x${groesse}"
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:symbol_png> "${RK_SYMBOL_SVG}" ${groesse} "${ziel}"
    DEPENDS symbol_png "${RK_SYMBOL_SVG}"
    COMMENT "Programmsymbol ${groesse}x${groesse}"
    VERBATIM)
  list(APPEND RK_SYMBOL_PNGS "${ziel}")
  install(FILES "${ziel}" DESTINATION "share/icons/hicolor/${groesse}x${groesse}/apps")
endforeach()
add_custom_target(programmsymbole ALL DEPENDS ${RK_SYMBOL_PNGS})

install(FILES "${RK_SYMBOL_SVG}" DESTINATION "share/icons/hicolor/scalable/apps" RENAME "${RK_APP_ID}.svg")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/${RK_APP_ID}.desktop" DESTINATION "share/applications")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/${RK_APP_ID}.metainfo.xml" DESTINATION "share/metainfo")
# Assignment files (*.rechenkerne): their MIME type, with an icon of its own.
install(FILES "${CMAKE_SOURCE_DIR}/packaging/${RK_APP_ID}.xml" DESTINATION "share/mime/packages")
install(FILES "${CMAKE_SOURCE_DIR}/packaging/application-x-rechenkerne-auftrag.svg"
        DESTINATION "share/icons/hicolor/scalable/mimetypes")

# Files Debian wants compressed (changelog, manual pages): gzip -9n, so that
# the same source gives the same bytes (no name, no time stamp inside).
find_program(RK_GZIP gzip REQUIRED)
set(RK_GEPACKT)
function(rk_gepackt quelle ziel)
  get_filename_component(ordner "${ziel}" DIRECTORY)
  string(REGEX REPLACE "\\.gz$" "" ungepackt "${ziel}")
  add_custom_command(
    OUTPUT "${ziel}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${ordner}"
    COMMAND ${CMAKE_COMMAND} -E copy "${quelle}" "${ungepackt}"
    COMMAND "${RK_GZIP}" -9nf "${ungepackt}"
    DEPENDS "${quelle}"
    VERBATIM)
  set(RK_GEPACKT ${RK_GEPACKT} "${ziel}" PARENT_SCOPE)
endfunction()

# Every manual page of packaging/ (one per command).
file(GLOB RK_HANDBUCHSEITEN CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/packaging/*.1")
foreach(seite IN LISTS RK_HANDBUCHSEITEN)
  get_filename_component(name "${seite}" NAME)
  rk_gepackt("${seite}" "${CMAKE_BINARY_DIR}/paketdateien/man1/${name}.gz")
  install(FILES "${CMAKE_BINARY_DIR}/paketdateien/man1/${name}.gz" DESTINATION "share/man/man1")
endforeach()

rk_gepackt("${CMAKE_SOURCE_DIR}/packaging/changelog" "${CMAKE_BINARY_DIR}/paketdateien/doc/changelog.gz")
install(FILES "${CMAKE_BINARY_DIR}/paketdateien/doc/changelog.gz" "${CMAKE_SOURCE_DIR}/packaging/copyright"
        DESTINATION "share/doc/rechenkerne")
add_custom_target(paketdateien ALL DEPENDS ${RK_GEPACKT})

# The command on the PATH: a relative link to the binary in its program folder.
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(CREATE_LINK \"../${RK_PROGRAM_INSTALL_DIR}/rechenkerne\" \"\${bin}/rechenkerne\" SYMBOLIC)
")

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "rechenkerne")
set(CPACK_PACKAGE_VENDOR "FENOR-Unterrichtssoftware")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}.0")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Die Grundaufgaben der vier Rechenarten üben")
# Lines of at most 80 columns, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION "Übungsprogramm für die Grundschule: das Einspluseins und das Einmaleins
mit ihren Umkehraufgaben. Die Kinder kreuzen Aufgabenpakete an, wählen eine
Übungszeit und antworten per Mausklick auf einem Zahlenfeld; es gibt Lob,
eine Fehleranzeige und ein Ergebnisprotokoll zum Speichern und Drucken.
Für Tafel und Beamer lässt sich das ganze Programm vergrößern; auf Wunsch
liest es Aufgaben und Rückmeldungen auf Deutsch vor.")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME "DEB-DEFAULT")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "FENOR-Unterrichtssoftware <support@fenor.invalid>")
set(CPACK_DEBIAN_PACKAGE_SECTION "education")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
# The libraries the binaries link are found by dpkg-shlibdeps when the
# package is made (cmake/paket_abhaengigkeiten.cmake.in), the speech module's
# (the speech service's client library) as Recommends; the rest is what the
# program needs at run time beyond them, and for reading aloud the speech
# service with its voices.
find_program(RK_DPKG_SHLIBDEPS dpkg-shlibdeps REQUIRED)
configure_file(cmake/paket_abhaengigkeiten.cmake.in "${CMAKE_BINARY_DIR}/paket_abhaengigkeiten.cmake.in" @ONLY)
file(GENERATE OUTPUT "${CMAKE_BINARY_DIR}/paket_abhaengigkeiten.cmake"
     INPUT "${CMAKE_BINARY_DIR}/paket_abhaengigkeiten.cmake.in")
set(CPACK_PROJECT_CONFIG_FILE "${CMAKE_BINARY_DIR}/paket_abhaengigkeiten.cmake")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite, qt6-translations-l10n, fonts-liberation2, fonts-noto-ui-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "speech-dispatcher, speech-dispatcher-espeak-ng")
include(cmake/uebersicht.cmake)
include(CPack)
