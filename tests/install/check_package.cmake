# Builds the Debian package from the build tree and checks what it says about itself: its
# relations, the desktop files it carries, and lintian's verdict (no error; the warnings are
# printed). Skipped without dpkg-shlibdeps, which the package's dependencies come from.
# Arguments: BUILD_DIR, OUT (a scratch directory).
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
find_program(DPKG_DEB dpkg-deb)
if(NOT DPKG_SHLIBDEPS OR NOT DPKG_DEB)
    message(STATUS "SKIPPED: dpkg-dev is not installed")
    return()
endif()
file(REMOVE_RECURSE ${OUT})
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB -B ${OUT}
    --config ${BUILD_DIR}/CPackConfig.cmake
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(GLOB deb ${OUT}/korbal_*.deb)
if(NOT code EQUAL 0 OR NOT deb)
    message(FATAL_ERROR "cpack: exit code ${code}\n${out}\n${err}")
endif()

execute_process(COMMAND ${DPKG_DEB} -f ${deb} Depends Recommends Suggests OUTPUT_VARIABLE fields)
foreach(relation "Recommends: xdg-utils" "Suggests: .*libreoffice-writer" "libreoffice-calc"
        "Depends: .*qt6-qpa-plugins")
    if(NOT fields MATCHES "${relation}")
        message(FATAL_ERROR "the package lacks '${relation}':\n${fields}")
    endif()
endforeach()
# The libraries the program links come from the linked program itself (GDAL among them
# once the program calls it).
execute_process(COMMAND ${DPKG_DEB} -x ${deb} ${OUT}/root)
execute_process(COMMAND readelf -d ${OUT}/root/usr/bin/korbal OUTPUT_VARIABLE dynamic)
# (No "[" in the matches: CMake's lists do not split inside brackets.)
string(REGEX MATCHALL "lib[A-Za-z0-9_+]+\\.so\\.[0-9]+" needed "${dynamic}")
foreach(entry ${needed})
    # The package that installed the library on this machine (libz.so.1 is zlib1g's); where
    # dpkg does not know it, the usual name: libQt6Core.so.6 in libqt6core6.
    execute_process(COMMAND dpkg -S "*/${entry}" OUTPUT_VARIABLE owner RESULT_VARIABLE found
        ERROR_QUIET)
    # (Only the multiarch copy: libc6-i386 also holds a libm.so.6.)
    if(found EQUAL 0 AND owner MATCHES "(^|\n)([^:,\n ]+)[^\n]*-linux-gnu/")
        set(package "${CMAKE_MATCH_2}")
    else()
        string(REGEX REPLACE "^lib(.+)\\.so\\.([0-9]+)$" "lib\\1\\2" package "${entry}")
        string(TOLOWER "${package}" package)
        string(REPLACE "_" "-" package "${package}")
    endif()
    string(FIND "${fields}" "${package}" at)
    if(NOT package STREQUAL "libm6" AND at EQUAL -1)
        message(FATAL_ERROR "korbal needs ${entry}, the package does not depend on ${package}:\n"
                            "${fields}")
    endif()
endforeach()
if(NOT needed)
    message(FATAL_ERROR "no libraries found in korbal:\n${dynamic}")
endif()
execute_process(COMMAND ${DPKG_DEB} -c ${deb} OUTPUT_VARIABLE contents)
foreach(file usr/share/mime/packages/korbal.xml usr/share/applications/korbal.desktop
        usr/share/man/man1/korbal.1.gz usr/share/metainfo/ usr/share/doc/korbal/copyright
        usr/share/doc/korbal/changelog.gz)
    string(FIND "${contents}" "./${file}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the package lacks ${file}:\n${contents}")
    endif()
endforeach()

find_program(LINTIAN lintian)
if(NOT LINTIAN)
    message(STATUS "lintian is not installed: the package is not checked by it")
    return()
endif()
execute_process(COMMAND ${LINTIAN} --tag-display-limit 0 --fail-on error ${deb}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "lintian: exit code ${code}\n${out}\n${err}")
endif()
message(STATUS "lintian:\n${out}")
