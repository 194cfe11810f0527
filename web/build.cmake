# SPDX-License-Identifier: GPL-3.0-or-later
# What the browser build needs before the programs' folders. Only the two
# programs are built for the browser (their tests run on the host, and the
# pages' in Chromium): GoogleTest is there for the test folders to name,
# never built.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
function(gtest_discover_tests)
endfunction()

# Small rather than fast: the page is fetched over a school's line.
add_compile_options(-Os)
# The form's handlers stop at a platform error: emscripten's exceptions (Qt's
# build uses them; the browser's own would need a Qt built for them).
add_link_options(-fexceptions)
