# Installation, desktop integration and the Debian package.
#
# The program binds libbildwerk from its own directory, so the program and its three libraries
# stay together in a private directory; PREFIX/bin only holds a relative link to the program.

include(GNUInstallDirs)

set(KORVINA_APP_ID "example.varnhold.Korvina")
# The date of the release named by PROJECT_VERSION; move both together.
set(KORVINA_RELEASE_DATE "2026-12-16")

# Private to the program, so not the (possibly multiarch) public library directory.
set(KORVINA_INSTALL_PRIVATE_DIR "lib/korvina")

# The loader finds matwerk and textwerk beside the program; nothing else needs a search path.
set_target_properties(Korvina PROPERTIES INSTALL_RPATH "$ORIGIN")

install(TARGETS Korvina
        RUNTIME DESTINATION ${KORVINA_INSTALL_PRIVATE_DIR})
# Shared libraries are mapped, never executed.
install(TARGETS matwerk textwerk bildwerk
        LIBRARY DESTINATION ${KORVINA_INSTALL_PRIVATE_DIR}
        PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)

# A relative link keeps the installed tree relocatable (DESTDIR, packages, --prefix).
file(RELATIVE_PATH korvina_launcher_target
     "/prefix/${CMAKE_INSTALL_BINDIR}" "/prefix/${KORVINA_INSTALL_PRIVATE_DIR}/Korvina")
set(korvina_launcher "${CMAKE_BINARY_DIR}/install/korvina")
file(MAKE_DIRECTORY "${CMAKE_BINARY_DIR}/install")
file(CREATE_LINK "${korvina_launcher_target}" "${korvina_launcher}" SYMBOLIC)
install(FILES "${korvina_launcher}" DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${PROJECT_SOURCE_DIR}/desktop/korvina.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
        RENAME ${KORVINA_APP_ID}.desktop)

# The picture build draws the icon in these sizes.
foreach(size 48 128 256)
    install(FILES ${CMAKE_BINARY_DIR}/icons/hicolor/${size}x${size}/apps/korvina.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

# The metainfo is XML; addresses given at configure time must not break it.
function(korvina_xml_escape out value)
    string(REPLACE "&" "&amp;" value "${value}")
    string(REPLACE "<" "&lt;" value "${value}")
    string(REPLACE ">" "&gt;" value "${value}")
    string(REPLACE "\"" "&quot;" value "${value}")
    set(${out} "${value}" PARENT_SCOPE)
endfunction()
if(KORVINA_WEB_ADDRESS STREQUAL "")
    message(WARNING "Without KORVINA_WEB_ADDRESS the metainfo names no home page or screenshots "
                    "and will not validate.")
endif()
string(REGEX REPLACE "/+$" "" korvina_web_base "${KORVINA_WEB_ADDRESS}")
korvina_xml_escape(KORVINA_WEB_XML "${korvina_web_base}")
korvina_xml_escape(KORVINA_MAIL_XML "${KORVINA_MAIL_ADDRESS}")
set(korvina_metainfo "${CMAKE_BINARY_DIR}/install/${KORVINA_APP_ID}.metainfo.xml")
configure_file(${PROJECT_SOURCE_DIR}/desktop/korvina.metainfo.xml.in "${korvina_metainfo}" @ONLY)
install(FILES "${korvina_metainfo}" DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

install(FILES ${PROJECT_SOURCE_DIR}/desktop/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/korvina)

# The Debian package: `make package`.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvina)
set(CPACK_PACKAGE_VENDOR "Varnhold Software")
set(CPACK_PACKAGE_CONTACT "Varnhold Software <${KORVINA_MAIL_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trainer for arithmetic with small matrices")
# Lines of the control file stay short.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Korvina lets learners practise matrix arithmetic with small integer matrices\n"
    "of up to three rows and three columns: transposed matrix, addition and\n"
    "subtraction, multiplication by a scalar, matrix multiplication, determinants,\n"
    "inverse matrix and special matrices. Every answer is checked at once and\n"
    "counted per kind of exercise. The program speaks German.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Varnhold Software <${KORVINA_MAIL_ADDRESS}>")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${KORVINA_WEB_ADDRESS}")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Libraries come from dpkg-shlibdeps; the fonts and Qt's German texts are looked up by name at run
# time, which it cannot see.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
string(CONCAT CPACK_DEBIAN_PACKAGE_DEPENDS
    "fonts-dejavu-core, fonts-dejavu-extra, fonts-liberation2, libqt6sql6-sqlite, "
    "qt6-translations-l10n")
include(CPack)
