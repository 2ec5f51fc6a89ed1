# Run at every build (cmake -P): writes the commit that the build comes from into a header,
# touching it only when the commit changes, so that an unchanged tree rebuilds nothing.
#   -DSOURCE_DIR=<tree> -DOUTPUT=<header>
find_package(Git QUIET)
set(VELKO_GIT_DATETIME "unknown")
set(VELKO_GIT_COMMIT "unknown")
if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ci
        WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE _datetime
        RESULT_VARIABLE _result OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(_result EQUAL 0 AND _datetime)
        set(VELKO_GIT_DATETIME "${_datetime}")
    endif()
    execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short HEAD
        WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE _commit
        RESULT_VARIABLE _result OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    if(_result EQUAL 0 AND _commit)
        set(VELKO_GIT_COMMIT "${_commit}")
    endif()
endif()
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT [[
#pragma once
// Written by app/gitversion.cmake at build time.
#define VELKO_GIT_DATETIME "@VELKO_GIT_DATETIME@"
#define VELKO_GIT_COMMIT "@VELKO_GIT_COMMIT@"
]] @ONLY)
