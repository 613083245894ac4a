# What `cmake --install` puts where, and the Debian package CPack makes of it
# (scripts/package.sh). The layout's names come from cmake/InstallLayout.cmake.

install(TARGETS trovik trovik-check RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/ DESTINATION ${TROVIK_NETWORK_INSTALL_DIR})

# The program in the build tree finds the sources' network where an installed one finds its
# own: at the same place relative to itself.
get_target_property(trovik_build_dir trovik BINARY_DIR)
cmake_path(APPEND trovik_build_dir ${TROVIK_NETWORK_FROM_PROGRAM} OUTPUT_VARIABLE network_link)
cmake_path(NORMAL_PATH network_link)
cmake_path(GET network_link PARENT_PATH network_link_parent)
file(MAKE_DIRECTORY ${network_link_parent})
file(REMOVE ${network_link})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/data ${network_link} SYMBOLIC)

# Icons for the desktop, each drawn at its own size by the picture generator.
set(TROVIK_ICON_SIZES 16 24 32 48 64 128 256)
set(trovik_icon_files)
foreach(size IN LISTS TROVIK_ICON_SIZES)
    set(dir ${CMAKE_BINARY_DIR}/icons/${size}x${size}/apps)
    file(MAKE_DIRECTORY ${dir})
    add_custom_command(OUTPUT ${dir}/${TROVIK_APP_ID}.png
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:trovik-picgen> --icon ${size} ${dir}/${TROVIK_APP_ID}.png
        DEPENDS trovik-picgen
        COMMENT "Drawing the ${size} x ${size} icon")
    list(APPEND trovik_icon_files ${dir}/${TROVIK_APP_ID}.png)
    install(FILES ${dir}/${TROVIK_APP_ID}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(trovik_icons ALL DEPENDS ${trovik_icon_files})

# Desktop entry, AppStream metadata and manual pages, with the app id and version filled in.
configure_file(${PROJECT_SOURCE_DIR}/dist/trovik.desktop.in
               ${CMAKE_BINARY_DIR}/dist/${TROVIK_APP_ID}.desktop @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/dist/trovik.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/dist/${TROVIK_APP_ID}.metainfo.xml @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/dist/trovik.1.in ${CMAKE_BINARY_DIR}/dist/trovik.1 @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/dist/trovik-check.1.in
               ${CMAKE_BINARY_DIR}/dist/trovik-check.1 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/${TROVIK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/dist/${TROVIK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${CMAKE_BINARY_DIR}/dist/trovik.1 ${CMAKE_BINARY_DIR}/dist/trovik-check.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/res/fonts/LICENSE-DejaVu.txt
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/trovik)

# The Debian package: trovik_<version>_<arch>.deb, its dependencies read from the libraries
# the installed programs use (dpkg-shlibdeps).
set(TROVIK_PACKAGE_MAINTAINER "The Trovik developers <maintainers@trovik.invalid>"
    CACHE STRING "Maintainer field of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME trovik)
set(CPACK_PACKAGE_VENDOR "The Trovik developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bus route finder for a small city")
set(CPACK_PACKAGE_DESCRIPTION
    "Trovik knows the four bus routes of a small city and their 36 numbered stops. Choose a \
starting point and a destination, in lists or on the city map, and it tells you which bus \
to take, or which two buses and where to change, and draws the trip on the map. The network \
is a set of text files you can edit; trovik-check reports any fault in them.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TROVIK_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_OUTPUT_FILE_PREFIX ${CMAKE_BINARY_DIR}/package)
include(CPack)
