# cmake -DPROGRAM=<executable> -DINSTALLED=<its installed folder> -DNAME=<command> -DSUMMARY=<text>
#       -DVERSION=<v> -DOUTPUT=<file.1.gz> -P man_page.cmake
# Writes the program's manual page, compressed, from what its --help prints,
# so that the usage is written in one place; the folder it names is the
# installed one, not the build tree's.
# The data places as a user sees them, whatever files the build machine has
# in its own: a home without any, no folder standing for the machine's.
get_filename_component(folder ${OUTPUT} DIRECTORY)
execute_process(COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 --unset=XDG_DATA_HOME
  --unset=QUIZ_MACHINE_DATA_DIR HOME=${folder}/no-home ${PROGRAM} --help
  OUTPUT_VARIABLE help RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} --help failed: ${status}")
endif()
get_filename_component(built ${PROGRAM} DIRECTORY)
string(REPLACE "${built}/" "${INSTALLED}/" help "${help}")
# The packaged place, ../share/<program>/ from the program's folder.
get_filename_component(built_parent ${built} DIRECTORY)
get_filename_component(installed_parent ${INSTALLED} DIRECTORY)
string(REPLACE "${built_parent}/share/" "${installed_parent}/share/" help "${help}")
string(REPLACE "\\" "\\e" help "${help}")
# A line that starts with a dot or a quote would be read as a request.
string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" help "${help}")
string(TOUPPER "${NAME}" title)
string(REPLACE "-" "\\-" summary "${SUMMARY}")
get_filename_component(page ${OUTPUT} NAME_WLE)
file(WRITE ${folder}/${page} ".TH ${title} 1 \"\" \"${NAME} ${VERSION}\"\n"
  ".SH NOM\n${NAME} \\- ${summary}\n"
  ".SH DESCRIPTION\n.nf\n${help}.fi\n")
# Without the file's name and time (-n), so that a rebuild gives the same bytes.
execute_process(COMMAND gzip -9 -n -c ${folder}/${page} OUTPUT_FILE ${OUTPUT} COMMAND_ERROR_IS_FATAL ANY)
