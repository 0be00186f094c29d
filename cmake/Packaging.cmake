# Installing Quillmere as a desktop program, and its Debian package.
#
# `cmake --install` lays out, under the prefix:
#   bin/quillmere
#   share/quillmere/模板通用/            the templates (and 标准数据/ once it exists)
#   share/applications/<id>.desktop       the application menu entry
#   share/metainfo/<id>.metainfo.xml      the software-centre description
#   share/icons/hicolor/*/apps/<id>.*     the icon, scalable and in PNG sizes
#   share/man/man1/quillmere.1.gz         the manual page (also in zh_CN)
#   share/doc/quillmere/                  copyright and changelog
#   share/lintian/overrides/quillmere     why lintian's note on the templates does not apply
# The program finds share/quillmere/<folder> relative to its own executable
# (DataFolders), so any prefix works, and so does an unpacked package.
#
# CPack turns the same layout into a .deb (scripts/package.sh).

include(GNUInstallDirs)
# Debian's name for the documentation folder is the package's, in lower case.
set(QUILLMERE_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/quillmere)

# The reverse-DNS id names the desktop entry, the metainfo and the icon; it
# keeps the reserved example domain until the publisher has a domain of its
# own (changing it renames the installed files).
set(QUILLMERE_APP_ID com.example.Quillmere)
set(QUILLMERE_PACKAGING_DIR ${CMAKE_CURRENT_LIST_DIR}/../packaging)
cmake_path(NORMAL_PATH QUILLMERE_PACKAGING_DIR)

# The program's publisher, not a law firm: each firm's own name comes from its
# profile (事务所信息.ini), never from the package. The addresses are
# placeholders until the publisher has its own.
set(QUILLMERE_MAINTAINER "Quillmere <contact@example.com>")
set(QUILLMERE_HOMEPAGE "https://www.example.com")

# Installed folders get 0755 whatever the packager's umask (lintian checks).
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# --- generated files --------------------------------------------------------
# PNG icons are rendered from the one SVG at build time, so the artwork has a
# single source; man page and changelog are compressed as Debian wants them.
find_program(QUILLMERE_RSVG_CONVERT rsvg-convert)
find_program(QUILLMERE_GZIP gzip)
set(QUILLMERE_ICON_SIZES 16 24 32 48 64 128 256)
set(_generated_dir ${CMAKE_CURRENT_BINARY_DIR}/packaging)
set(_generated)

if(QUILLMERE_RSVG_CONVERT)
  foreach(size IN LISTS QUILLMERE_ICON_SIZES)
    set(_png ${_generated_dir}/icons/${size}x${size}/${QUILLMERE_APP_ID}.png)
    add_custom_command(OUTPUT ${_png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${_generated_dir}/icons/${size}x${size}
      COMMAND ${QUILLMERE_RSVG_CONVERT} --width=${size} --height=${size} --format=png
              --output=${_png} ${QUILLMERE_PACKAGING_DIR}/${QUILLMERE_APP_ID}.svg
      DEPENDS ${QUILLMERE_PACKAGING_DIR}/${QUILLMERE_APP_ID}.svg
      COMMENT "Rendering the ${size}×${size} icon"
      VERBATIM)
    list(APPEND _generated ${_png})
    install(FILES ${_png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
else()
  message(STATUS "rsvg-convert (librsvg2-bin) not found: only the scalable icon will be installed")
endif()

function(_quillmere_gzip source output)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${_generated_dir}
    # -n leaves out name and time stamp, so the package is reproducible.
    COMMAND sh -c "\"$0\" -9n -c \"$1\" > \"$2\"" ${QUILLMERE_GZIP} ${source} ${output}
    DEPENDS ${source}
    VERBATIM)
endfunction()

if(QUILLMERE_GZIP)
  _quillmere_gzip(${QUILLMERE_PACKAGING_DIR}/quillmere.1 ${_generated_dir}/quillmere.1.gz)
  _quillmere_gzip(${QUILLMERE_PACKAGING_DIR}/quillmere.zh_CN.1 ${_generated_dir}/zh_CN/quillmere.1.gz)
  _quillmere_gzip(${QUILLMERE_PACKAGING_DIR}/changelog ${_generated_dir}/changelog.gz)
  list(APPEND _generated ${_generated_dir}/quillmere.1.gz ${_generated_dir}/zh_CN/quillmere.1.gz
       ${_generated_dir}/changelog.gz)
  install(FILES ${_generated_dir}/quillmere.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  install(FILES ${_generated_dir}/zh_CN/quillmere.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/zh_CN/man1)
  install(FILES ${_generated_dir}/changelog.gz DESTINATION ${QUILLMERE_DOCDIR})
endif()

add_custom_target(quillmere_packaging_files ALL DEPENDS ${_generated})

# --- what is installed --------------------------------------------------------
install(TARGETS quillmere RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${QUILLMERE_TEMPLATE_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/quillmere)
# The yearly standards a firm maintains, once the checkout has them.
install(DIRECTORY ${QUILLMERE_ROOT}/标准数据 DESTINATION ${CMAKE_INSTALL_DATADIR}/quillmere OPTIONAL)
install(FILES ${QUILLMERE_PACKAGING_DIR}/${QUILLMERE_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${QUILLMERE_PACKAGING_DIR}/${QUILLMERE_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${QUILLMERE_PACKAGING_DIR}/${QUILLMERE_APP_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${QUILLMERE_PACKAGING_DIR}/copyright DESTINATION ${QUILLMERE_DOCDIR})
install(FILES ${QUILLMERE_PACKAGING_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quillmere)

# `install` and CPack take what is built and build nothing themselves: the
# package script builds just the program and these files first, and CPack
# run from a test must not start a build of its own.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

# --- the Debian package -------------------------------------------------------
set(CPACK_GENERATOR DEB)
set(CPACK_SOURCE_GENERATOR TXZ)
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git" "/build/" "/build-[^/]*/")
set(CPACK_PACKAGE_NAME quillmere)
set(CPACK_PACKAGE_VENDOR "Quillmere")
set(CPACK_PACKAGE_CONTACT "${QUILLMERE_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "fee, compensation and document tools for Beijing lawyers")
# CPack puts the summary above this as the synopsis line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Quillmere is a desktop toolkit for lawyers practising in Beijing: court,
arbitration and enforcement fees, personal-injury, work-injury, work-death and
labour-dispute compensation, lawyer's fee estimates, income split, income tax,
and generators for lawyer's letters, engagement contracts and a bail
application that fill Word templates and save .docx, .doc and .pdf files.
.
All text the user sees is Simplified Chinese.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${QUILLMERE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${QUILLMERE_HOMEPAGE}")
# Libraries from the binary (dpkg-shlibdeps), plus the Song-style Chinese face
# the screens and documents fall back to where SimSun is not installed, and
# Qt's own Chinese texts for message boxes, the file dialog and context menus.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-noto-cjk, qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
