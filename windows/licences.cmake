# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DSOURCE=<source tree> -DQT_LICENCES=<folder> -DMINIZIP_LICENCE=<file> -DOUTPUT=<file> -P licences.cmake
# Writes the licences of everything the setup program installs into one text,
# which it shows before installing and leaves beside the programs.
set(rule "\n============================================================\n")

function(append_part title)
  file(APPEND ${OUTPUT} "${rule}${title}${rule}\n")
  foreach(text IN LISTS ARGN)
    file(READ ${text} content)
    file(APPEND ${OUTPUT} "${content}\n")
  endforeach()
endfunction()

# UTF-8 with its mark, which the setup program needs to read the accents.
string(ASCII 239 187 191 mark)
file(WRITE ${OUTPUT} "${mark}Licences de Carvolin et Dates d'histoire\n")
append_part("Carvolin, Dates_Velmor et dates_velmor-importer : licence publique générale GNU, version 3 ou ultérieure"
  ${SOURCE}/LICENSE)

# The map's credit as the package's copyright file words it.
file(READ ${SOURCE}/debian/copyright copyright)
string(REGEX MATCH "License: CC-BY-4.0 and ISC\nComment:(( [^\n]*\n)+)" credit "${copyright}")
if(NOT credit)
  message(FATAL_ERROR "the map's credit is missing from debian/copyright")
endif()
file(APPEND ${OUTPUT} "${rule}Carte de Carvolin : Creative Commons Attribution 4.0 International et ISC${rule}\n${CMAKE_MATCH_1}\n")
append_part("Creative Commons Attribution 4.0 International" ${SOURCE}/licences/CC-BY-4.0.txt)
append_part("world-atlas : licence ISC" ${SOURCE}/licences/ISC.txt)
append_part("carvolin.txn, d'après le code officiel géographique : Licence Ouverte 2.0" ${SOURCE}/licences/Etalab-2.0.txt)

append_part("Police Dancing Script : SIL Open Font License 1.1" /usr/share/doc/fonts-dancingscript/copyright)

file(GLOB qt_parts ${QT_LICENCES}/*.txt)
list(REMOVE_ITEM qt_parts ${QT_LICENCES}/LGPL-3.0-only.txt ${QT_LICENCES}/GPL-3.0-only.txt)
append_part("Qt 6 : licence publique générale limitée GNU, version 3 (bâtie dans chaque programme depuis la source qt6-base de Debian ; la source complète des programmes permet de les bâtir à nouveau avec un Qt modifié)"
  ${QT_LICENCES}/LGPL-3.0-only.txt)
append_part("Bibliothèques bâties dans Qt : FreeType, HarfBuzz, PCRE2, zlib, libpng, libjpeg, double-conversion, md4c" ${qt_parts})
append_part("minizip, qui lit les classeurs dans dates_velmor-importer : licence de zlib" ${MINIZIP_LICENCE})
