# Installs the build into PREFIX, checks that every installed file is where the desktop and the
# program look for it, and runs the installed program on an installed example.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
    RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "cmake --install failed:\n${err}")
endif()
foreach(file ${BINDIR}/korbal ${DATADIR}/korbal/help/Korbal_EN.html
        ${DATADIR}/korbal/help/Korbal_SR.html ${DATADIR}/applications/korbal.desktop
        ${DATADIR}/icons/hicolor/scalable/apps/korbal.svg
        ${DATADIR}/doc/korbal/examples/worked-example.sli)
    if(NOT EXISTS ${PREFIX}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()
# The program finds its help pages from its own directory.
file(RELATIVE_PATH help ${PREFIX}/${BINDIR} ${PREFIX}/${DATADIR}/korbal/help)
if(NOT help STREQUAL "../share/korbal/help")
    message(FATAL_ERROR "help pages in ${help} relative to the program, not ../share/korbal/help")
endif()
execute_process(COMMAND ${PREFIX}/${BINDIR}/korbal --language en
    --results ${PREFIX}/${DATADIR}/doc/korbal/examples/worked-example.sli
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ ${EXPECTED_STDOUT} expected)
if(NOT code EQUAL 0 OR NOT out STREQUAL expected OR err MATCHES "Sanitizer|runtime error:")
    message(FATAL_ERROR "installed korbal: exit code ${code}\n${out}\n${err}")
endif()
