# SPDX-License-Identifier: GPL-3.0-or-later
# The browser's forms of the install rules, read after the Linux ones, which
# they replace: a program is a page's module (web/CMakeLists.txt gathers the
# site), with nothing installed.

# quiz_install_program(<program> ID <application id> WINDOW_CLASS <name> DATA <data file> ...)
# The program as the page loads it: its module, with the event loop that a
# modal message box needs inside a handler (Asyncify: the browser gives no
# other way for exec() to wait), ending when main ends so that the page learns
# of Quit.
function(quiz_install_program program)
  cmake_parse_arguments(ARG "" "ID;WINDOW_CLASS;DATA;ICON_MAIN" "SCREENSHOT;ICON_LIBRARIES;ICON_DEPENDS" ${ARGN})
  target_compile_definitions(${program} PRIVATE QUIZ_DESKTOP_ID="${ARG_ID}" QUIZ_WINDOW_CLASS="${ARG_WINDOW_CLASS}")
  target_link_options(${program} PRIVATE -Os "SHELL:-s ASYNCIFY" "SHELL:-s ASYNCIFY_STACK_SIZE=1048576"
    "SHELL:-s EXIT_RUNTIME=1"  "SHELL:-s INITIAL_MEMORY=32MB")
  set_target_properties(${program} PROPERTIES QT_WASM_EXTRA_EXPORTED_METHODS ENV)
  qt_finalize_target(${program})
  set_property(GLOBAL APPEND PROPERTY QUIZ_WEB_PROGRAMS ${program})
  set_property(GLOBAL PROPERTY QUIZ_WEB_DATA_${program} ${ARG_DATA})
endfunction()

function(quiz_install_man_page)
endfunction()

function(quiz_installed_tree_test)
endfunction()
