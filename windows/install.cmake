# The Windows forms of the install rules: the setup program (windows/setup.nsi)
# takes each program, its data file and its icon from the build tree.
find_program(QUIZ_CONVERT convert REQUIRED)

# quiz_install_program(<program> ID <application id> DATA <data file> ...)
# The program with its icon (the host build's hicolor drawings as one
# multi-size .ico, also the Start menu's) and its version in its resources.
function(quiz_install_program program)
  cmake_parse_arguments(ARG "" "PACKAGE;ID;SUMMARY;DATA;ICON_MAIN" "ICON_LIBRARIES;ICON_DEPENDS" ${ARGN})
  file(RELATIVE_PATH here ${PROJECT_BINARY_DIR} ${CMAKE_CURRENT_BINARY_DIR})
  set(drawings "")
  foreach(size 16 32 48 64 128 256)
    list(APPEND drawings ${QUIZ_HOST_BUILD}/${here}/desktop_icons/hicolor/${size}x${size}/apps/${ARG_ID}.png)
  endforeach()
  set(icon ${CMAKE_CURRENT_BINARY_DIR}/${program}.ico)
  add_custom_command(OUTPUT ${icon} COMMAND ${QUIZ_CONVERT} ${drawings} ${icon} DEPENDS ${drawings}
    COMMENT "Gathering the icons of ${program}" VERBATIM)
  set(QUIZ_ICON ${icon})
  set(QUIZ_PROGRAM ${program})
  set(QUIZ_SUMMARY "${ARG_SUMMARY}")
  configure_file(${QUIZ_WINDOWS_DIR}/program.rc.in ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc @ONLY)
  target_sources(${program} PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/${program}.rc)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${program}.rc PROPERTIES OBJECT_DEPENDS ${icon})
  # A window of its own, no console beside it.
  set_target_properties(${program} PROPERTIES WIN32_EXECUTABLE ON)
endfunction()

# Windows has no manual pages: --aide is the converter's.
function(quiz_install_man_page)
endfunction()
