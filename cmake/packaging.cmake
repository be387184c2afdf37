# The Debian package. From a build folder, `cpack -G DEB` makes
# quorvel-basic_<version>_<arch>.deb of everything the install rules put
# under /usr: the programs (src/app, src/cli), the sounds, the menu entry and
# icons, the manual pages, the bash completion of qvl and the package's own
# documents.

# The package installs under /usr, and the data directory compiled into the
# program follows the install prefix, so a build folder made with CMake's
# default (/usr/local, also in build folders configured before this rule)
# moves to /usr once. A prefix given on the command line is kept.
if(NOT DEFINED QVL_INSTALL_PREFIX_CHOSEN)
  if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT OR CMAKE_INSTALL_PREFIX STREQUAL "/usr/local")
    set(CMAKE_INSTALL_PREFIX /usr CACHE PATH "Install prefix" FORCE)
  endif()
  set(QVL_INSTALL_PREFIX_CHOSEN ON CACHE INTERNAL "The install prefix default was applied")
endif()

set(QVL_PACKAGE_MAINTAINER "Quorvel Basic maintainers <maintainers@quorvel-basic.example>"
    CACHE STRING "The Maintainer field of the Debian package")
set(QVL_PACKAGE_HOMEPAGE "https://quorvel-basic.example"
    CACHE STRING "The Homepage field of the Debian package")

set(QVL_PACKAGE_DATA share/quorvel-basic)
set(QVL_PACKAGE_DOC share/doc/quorvel-basic)

# ---- Files besides the programs -------------------------------------------

find_program(QVL_GZIP gzip REQUIRED)

# gzip -9n SOURCE > TARGET at build time (-n: no name or time stamp inside,
# so the same sources give the same package). The target's folder is made
# first: Ninja makes it by itself, Unix Makefiles do not.
function(qvl_gzip_file source target)
  get_filename_component(folder ${target} DIRECTORY)
  add_custom_command(OUTPUT ${target}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND sh -c "\"$0\" -9n < \"$1\" > \"$2\"" ${QVL_GZIP} ${source} ${target}
    DEPENDS ${source}
    VERBATIM)
endfunction()

set(QVL_MAN_PAGES qvl.1)
if(QVL_BUILD_UI)
  list(APPEND QVL_MAN_PAGES qvlstation.1 QVLBasic.1)
endif()
set(packaged_files)
foreach(page IN LISTS QVL_MAN_PAGES)
  qvl_gzip_file(${PROJECT_SOURCE_DIR}/docs/man/${page} ${PROJECT_BINARY_DIR}/man/${page}.gz)
  list(APPEND packaged_files ${PROJECT_BINARY_DIR}/man/${page}.gz)
  install(FILES ${PROJECT_BINARY_DIR}/man/${page}.gz DESTINATION share/man/man1)
endforeach()
if(QVL_BUILD_UI)
  # QVLBWS is QVLBasic under another name; so is its manual page.
  install(CODE "file(CREATE_LINK QVLBasic.1.gz \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/share/man/man1/QVLBWS.1.gz\" SYMBOLIC)")
endif()

string(TIMESTAMP QVL_CHANGELOG_DATE "%a, %d %b %Y %H:%M:%S +0000" UTC)
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog.Debian @ONLY)
qvl_gzip_file(${PROJECT_BINARY_DIR}/debian/changelog.Debian ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz)
list(APPEND packaged_files ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz)
install(FILES ${PROJECT_BINARY_DIR}/debian/changelog.Debian.gz ${PROJECT_SOURCE_DIR}/cmake/debian/copyright
        DESTINATION ${QVL_PACKAGE_DOC})

add_custom_target(qvl_package_files ALL DEPENDS ${packaged_files})

install(FILES ${PROJECT_SOURCE_DIR}/scripts/completion/qvl DESTINATION share/bash-completion/completions)

if(QVL_BUILD_UI)
  # The sounds are also built into the program; these copies are for people
  # who want them for their own alarms ("Alarm Sounds" of a program folder).
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/sounds ${PROJECT_SOURCE_DIR}/assets/alarms
          DESTINATION ${QVL_PACKAGE_DATA} FILES_MATCHING PATTERN "*.wav")
  install(FILES ${PROJECT_SOURCE_DIR}/assets/quorvel-basic.desktop DESTINATION share/applications)
endif()

# ---- The package -----------------------------------------------------------

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quorvel-basic)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quorvel Basic")
set(CPACK_PACKAGE_CONTACT "${QVL_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${QVL_PACKAGE_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "time clock and time cards for a small business")
set(CPACK_PACKAGE_DESCRIPTION "Employees find their card in an on-screen rack, prove who they are with a \
PIN and punch in, out and on break; management creates the cards of each pay period, reviews and edits them, \
and produces time sheets with overtime, pay and leave. Several computers share one program folder: the \
host/server runs QVLBasic, workstations run QVLBWS. The qvl command administers a program folder from scripts.")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QVL_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QVL_PACKAGE_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The shared libraries the programs link (Qt 6, libsodium, libcurl, fmt, the
# C++ runtime) are found by dpkg-shlibdeps; the list below adds what is only
# started or loaded at run time: xdg-open and xdg-email for the guide and the
# desktop's mail program. Qt's X11 platform plugin ships in libqt6gui6 and the
# multimedia back ends in libqt6multimedia6, both already among the libraries.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "xdg-utils")
# Sounds play through PulseAudio (or PipeWire's PulseAudio service); the mail
# notifications check the server's certificate against the system's.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pipewire-pulse | pulseaudio, ca-certificates, hicolor-icon-theme")
# Folder sharing goes through Samba's "net usershare", printing through CUPS;
# the ledger export is for ledger or hledger.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "samba, cups, hledger | ledger")

include(CPack)
