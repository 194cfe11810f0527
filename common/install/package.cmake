# The Debian packages, one a program: `cpack -G DEB` in a build tree configured
# with CMAKE_INSTALL_PREFIX=/usr (./quiz paquet does both). Each holds the
# install component of its program's name (quiz_install_program); a tool that
# belongs with a program installs into that program's component.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_VENDOR "Velmor")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL carvolin dates_velmor)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Velmor <contact@velmor.fr>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://velmor.fr/")
# The libraries come from dpkg-shlibdeps; the faces are read at run time, not linked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_CARVOLIN_PACKAGE_NAME carvolin)
set(CPACK_DEBIAN_CARVOLIN_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core")
set(CPACK_COMPONENT_CARVOLIN_DESCRIPTION "quiz of the French departements on the map of France
A departement drawn at random is named and shown on the map; the learner finds
its number, region, prefecture and sub-prefectures in drop-down lists. Series
of ten questions with an appreciation, a consultation of the data behind an
access code, and a locked mode for shared machines. The program is in French.")

set(CPACK_DEBIAN_DATES_VELMOR_PACKAGE_NAME dates-velmor)
set(CPACK_DEBIAN_DATES_VELMOR_PACKAGE_DEPENDS "fonts-liberation, fonts-dejavu-core, fonts-dancingscript")
set(CPACK_COMPONENT_DATES_VELMOR_DESCRIPTION "quiz of the dates of history
A date is given and the learner finds one of its events, or an event is given
and the learner finds its date; series of 5 to 20 questions, each answer
judged at once, then a summary with the score, an appreciation and the
corrections. The program is in French.")

include(CPack)
