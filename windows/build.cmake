# SPDX-License-Identifier: GPL-3.0-or-later
# What a Windows build needs before the programs' folders: GoogleTest built
# from Debian's source with the same compiler, and the test runner.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
# It names its targets GTest::gtest and GTest::gtest_main, as the host's package.
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)

# Under Wine a process costs a second to start: each suite runs whole, in one
# process, where Linux lists its tests one by one. (Wine does not hand
# QT_QPA_PLATFORM on: every suite draws on Windows' own platform.)
function(gtest_discover_tests target)
  add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
endfunction()

# Named in each program's resources and by the setup program.
set(QUIZ_PRODUCT "Carvolin et Dates d'histoire")
set(QUIZ_PUBLISHER "Velmor")
set(QUIZ_WINDOWS_DIR ${CMAKE_CURRENT_LIST_DIR})
# The resources' texts are UTF-8, as the sources.
string(APPEND CMAKE_RC_FLAGS " --codepage=65001")
# What is shipped carries no symbols.
string(APPEND CMAKE_EXE_LINKER_FLAGS_RELEASE " -s")
