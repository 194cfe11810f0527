# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows forms of the install rules, read after the Linux ones, which
# they replace: the setup program (windows/setup.nsi) takes each program, its
# data file and its icon from the build tree.
find_program(QUIZ_CONVERT convert REQUIRED)

# The toolkit's French words, which the static Qt does not carry, in the
# start both programs share: the host's copy of Qt's own translation
# (Debian's qt6-translations-l10n, of the same Qt).
set(QUIZ_HOST_QT_TRANSLATIONS /usr/share/qt6/translations CACHE PATH "Where the host's Qt translations are")
if(NOT EXISTS ${QUIZ_HOST_QT_TRANSLATIONS}/qtbase_fr.qm)
  message(FATAL_ERROR "${QUIZ_HOST_QT_TRANSLATIONS}/qtbase_fr.qm is missing: install qt6-translations-l10n")
endif()
set(toolkit_words ${CMAKE_CURRENT_BINARY_DIR}/toolkit_words.qrc)
file(WRITE ${toolkit_words} "<RCC>\n  <qresource prefix=\"/translations\">\n"
  "    <file alias=\"qtbase_fr.qm\">${QUIZ_HOST_QT_TRANSLATIONS}/qtbase_fr.qm</file>\n  </qresource>\n</RCC>\n")
target_sources(common_start PRIVATE ${toolkit_words})
target_compile_definitions(common_start PRIVATE QUIZ_TOOLKIT_WORDS)

# What each program's resources call it.
set(QUIZ_SUMMARY_carvolin "quiz des départements français")
set(QUIZ_SUMMARY_dates_velmor "quiz des dates d'histoire")

# quiz_install_program(<program> ID <application id> WINDOW_CLASS <name> DATA <data file> ...)
# The program with the icons the host build drew for each size: in its
# resources for its windows, as one multi-size .ico for the .exe and the Start
# menu, with its version; a window of its own, no console beside it.
function(quiz_install_program program)
  cmake_parse_arguments(ARG "" "ID;WINDOW_CLASS;DATA;ICON_MAIN" "SCREENSHOT;ICON_LIBRARIES;ICON_DEPENDS" ${ARGN})
  file(RELATIVE_PATH here ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  set(drawings "")
  set(resource_icons "")
  foreach(size 16 24 32 48 64 128 256)
    set(drawing ${QUIZ_HOST_BUILD}/${here}/desktop_icons/hicolor/${size}x${size}/apps/${ARG_ID}.png)
    list(APPEND drawings ${drawing})
    string(APPEND resource_icons "    <file alias=\"${size}.png\">${drawing}</file>\n")
  endforeach()
  set(qrc ${CMAKE_CURRENT_BINARY_DIR}/${program}_desktop_icon.qrc)
  file(WRITE ${qrc} "<RCC>\n  <qresource prefix=\"/desktop_icon\">\n${resource_icons}  </qresource>\n</RCC>\n")
  target_sources(${program} PRIVATE ${qrc})
  target_link_libraries(${program} PRIVATE desktop_identity)
  target_compile_definitions(${program} PRIVATE QUIZ_DESKTOP_ID="${ARG_ID}" QUIZ_WINDOW_CLASS="${ARG_WINDOW_CLASS}")

  set(icon ${CMAKE_CURRENT_BINARY_DIR}/${program}.ico)
  add_custom_command(OUTPUT ${icon} COMMAND ${QUIZ_CONVERT} ${drawings} ${icon} DEPENDS ${drawings}
    COMMENT "Gathering the icons of ${program}" VERBATIM)
  set(QUIZ_ICON ${icon})
  set(QUIZ_PROGRAM ${program})
  set(QUIZ_SUMMARY "${QUIZ_SUMMARY_${program}}")
  configure_file(${QUIZ_WINDOWS_DIR}/program.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc @ONLY)
  target_sources(${program} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${program}.rc PROPERTIES OBJECT_DEPENDS ${icon})
  set_target_properties(${program} PROPERTIES WIN32_EXECUTABLE ON)
endfunction()

# Windows has no manual pages: --aide is the converter's.
function(quiz_install_man_page)
endfunction()

function(quiz_installed_tree_test)
endfunction()
