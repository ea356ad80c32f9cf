# Runs the demo host and checks that its output holds each of the given lines.
#   HOST       the host program
#   WORK_DIR   its working directory (made when missing); the host writes into WORK_DIR/out
#   LINES      the lines, separated by "@", each matched literally against one whole line
cmake_minimum_required(VERSION 3.25)
file(MAKE_DIRECTORY "${WORK_DIR}")
execute_process(COMMAND "${HOST}" --out "${WORK_DIR}/out" WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE rc
                OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "vynhost ended with \"${rc}\": ${err}")
endif()
string(REPLACE "@" ";" lines "${LINES}")
foreach(line IN LISTS lines)
  string(FIND "${out}" "\n${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the host's output has no line \"${line}\"")
  endif()
endforeach()
