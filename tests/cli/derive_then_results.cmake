# Derives the worked example's topography from its DEM into a copy of its basin file, then
# computes the copy: the topographic results must be the example's.
file(COPY_FILE ${EXAMPLES}/worked-example.sli ${WORK}/derived.sli)
execute_process(COMMAND ${KORBAL} --derive --dem ${EXAMPLES}/worked-example-dem.tif
    --basin ${EXAMPLES}/worked-example-outline.geojson --dh 100 --update ${WORK}/derived.sli
    --language en RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "--derive: exit code ${code}\n${out}\n${err}")
endif()
execute_process(COMMAND ${KORBAL} --results ${WORK}/derived.sli --language en
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
    message(FATAL_ERROR "--results: exit code ${code}\n${out}\n${err}")
endif()
foreach(line "Hsr = 297.00 m" "D = 147.00 m" "Isr = 12.00 %" "Hleb = 270.00 m" "Er = 48.33")
    string(FIND "${out}" "${line}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "the results lack '${line}':\n${out}")
    endif()
endforeach()
