# cmake -DBUILD=<build folder> -DPREFIX=<scratch folder> -P check_install.cmake
# Installs the tool into a scratch folder, as `make run` installs it into
# dist/, and checks that survey.ini, the key to every survey, is readable
# by its owner only there and in the build's own folder.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND "${CMAKE_COMMAND}" --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the install failed: ${rc}")
endif()
foreach(ini "${PREFIX}/survey.ini" "${BUILD}/bin/survey.ini")
  execute_process(COMMAND stat -c %a "${ini}" OUTPUT_VARIABLE mode OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT mode STREQUAL "600")
    message(FATAL_ERROR "${ini} has mode ${mode}, not 600")
  endif()
endforeach()
file(REMOVE_RECURSE "${PREFIX}")
message(STATUS "survey.ini is readable by its owner only")
