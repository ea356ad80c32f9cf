# Runs the demo host once and checks how it ended, for the host's tests.
#   HOST          the host program
#   ARGS          its arguments, separated by "|" (the last one may be empty: "--out|")
#   EXPECT_EXIT   the exit code it must end with: 0 (every scenario as expected), 1 (refused), 2 (usage)
#   WORK_DIR      the working directory it runs in: made empty first, and it must stay empty
#   MESSAGE       (exit other than 0) a regular expression its error output must match
#   THUMBNAILS    (exit 0) the folder the thumbnails must be written into; emptied first
#   PNG_READER    (exit 0) the program that decodes each thumbnail and printed page apart from the host
#   XMLLINT       (exit 0) xmllint, which reads each SVG of the view streams apart from the host
#   FRAMES_REQUIRED (exit 0, optional) every view instance of a printed page shows its frame
#   LIBRARY       (exit 0, optional) the library the host must report as loaded
#   LABELLED_CHECKS_ONLY (exit 0, optional) every check line of the run must be labelled as the
#                 expected one of a refusal: "expected refusal: ..." then "    expected check line: ..."
#   COPY_FROM, COPY_TO  (optional) a file copied before the run (a library of another folder)
#   TRUNCATE_TO         (optional) the number of bytes the copy keeps (a truncated copy)
cmake_minimum_required(VERSION 3.25)

function(fail message)
  message(FATAL_ERROR "${message}\n--- standard output:\n${out}\n--- error output:\n${err}")
endfunction()

string(REPLACE "|" ";" args "${ARGS}")
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
if(THUMBNAILS)
  file(REMOVE_RECURSE "${THUMBNAILS}")
endif()
if(COPY_FROM)
  get_filename_component(copy_dir "${COPY_TO}" DIRECTORY)
  file(MAKE_DIRECTORY "${copy_dir}")
  file(COPY_FILE "${COPY_FROM}" "${COPY_TO}")
  if(TRUNCATE_TO)
    execute_process(COMMAND truncate -s ${TRUNCATE_TO} "${COPY_TO}" RESULT_VARIABLE truncate_rc)
    if(NOT truncate_rc EQUAL 0)
      message(FATAL_ERROR "cannot truncate ${COPY_TO}")
    endif()
  endif()
endif()

# A list expansion drops empty items: an empty last argument ("--out|") is passed on its own.
set(empty_last "")
if(ARGS MATCHES "\\|$")
  set(empty_last EMPTY)
endif()
if(empty_last)
  execute_process(COMMAND "${HOST}" ${args} "" WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE rc
                  OUTPUT_VARIABLE out ERROR_VARIABLE err)
else()
  execute_process(COMMAND "${HOST}" ${args} WORKING_DIRECTORY "${WORK_DIR}" RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE err)
endif()
message("${out}")
if(NOT rc STREQUAL "${EXPECT_EXIT}")
  fail("vynhost ended with \"${rc}\", not with exit code ${EXPECT_EXIT}")
endif()
file(GLOB left_behind "${WORK_DIR}/*")
if(left_behind)
  fail("vynhost wrote into its working directory: ${left_behind}")
endif()

if(NOT EXPECT_EXIT EQUAL 0)
  if(NOT err MATCHES "${MESSAGE}")
    fail("the error output does not say \"${MESSAGE}\"")
  endif()
  if(out MATCHES "\n== Document")
    fail("vynhost refused, yet ran the scenarios")
  endif()
  return()
endif()

# Every scenario went as expected: the verdict is the last line, and nothing went to the error output.
if(NOT out MATCHES "\n== every scenario went as expected\n$")
  fail("no verdict \"every scenario went as expected\" at the end")
endif()
if(NOT err STREQUAL "")
  fail("vynhost wrote to its error output")
endif()
if(NOT out MATCHES "first slot null, last slot null")
  fail("the registration report does not show the table's bounds")
endif()
if(LIBRARY AND NOT out MATCHES "\n  library     ([^\n]*)\n")
  fail("vynhost does not tell the library it loaded")
endif()
if(LIBRARY AND NOT CMAKE_MATCH_1 STREQUAL "${LIBRARY}")
  fail("vynhost loaded ${CMAKE_MATCH_1}, not ${LIBRARY}")
endif()

# The report keeps its lines within 160 characters (a check line of the modeler, its own fixed
# format, and a row of the tab-separated registration table are printed whole).
# (A list item with an unbalanced bracket would swallow the separators after it: brackets are
# taken out first, each for one character.)
string(REPLACE ";" "," report_lines "${out}")
string(REPLACE "[" "(" report_lines "${report_lines}")
string(REPLACE "]" ")" report_lines "${report_lines}")
string(REPLACE "\n" ";" report_lines "${report_lines}")
foreach(line IN LISTS report_lines)
  string(LENGTH "${line}" length)
  if(length GREATER 160 AND NOT line MATCHES "ASSERTION FAILED" AND NOT line MATCHES "^[0-9]+\t")
    fail("vynhost printed a line of ${length} characters: ${line}")
  endif()
endforeach()

# A check line the scenarios print is the expected one of a refusal they mean to show, labelled so
# right after the refusal's line; any other tells of a fault.
if(LABELLED_CHECKS_ONLY)
  set(in_refusal OFF)
  set(unlabelled "")
  foreach(line IN LISTS report_lines)
    if(line MATCHES "^expected refusal: ")
      set(in_refusal ON)
    elseif(in_refusal AND line MATCHES "^    expected check line: >> ASSERTION FAILED")
      # one of the refusal's expected lines
    else()
      set(in_refusal OFF)
      if(line MATCHES "ASSERTION FAILED")
        string(APPEND unlabelled "\n${line}")
      endif()
    endif()
  endforeach()
  if(unlabelled)
    fail("vynhost printed check lines it does not label as expected refusals:${unlabelled}")
  endif()
endif()

# The full table of registrations only with --registrations: a header, then one line per entry.
string(REGEX MATCH "module [0-9]+: [0-9]+ slots, ([0-9]+) entries" summary "${out}")
set(entries "${CMAKE_MATCH_1}")
string(REGEX MATCHALL "\n[0-9]+\t[^\n]*" entry_lines "${out}")
list(LENGTH entry_lines listed)
if("--registrations" IN_LIST args)
  if(NOT out MATCHES "\nslot\tkind\tinterface\tclass or function\tlate types\n" OR NOT listed EQUAL entries)
    fail("--registrations lists ${listed} of ${entries} entries, or no header line")
  endif()
elseif(NOT listed EQUAL 0)
  fail("the registrations are listed without --registrations")
endif()

# Each thumbnail the host tells of lies in the folder and is decoded, at its size, by another reader.
string(REGEX MATCHALL "\n  [^\n]+\\.png: PNG [0-9]+ x [0-9]+ pixels" written "${out}")
list(LENGTH written count)
file(GLOB files "${THUMBNAILS}/*.png")
list(LENGTH files file_count)
if(count EQUAL 0 OR NOT count EQUAL file_count)
  fail("vynhost tells of ${count} thumbnails, ${THUMBNAILS} holds ${file_count}")
endif()
foreach(line IN LISTS written)
  string(REGEX MATCH "\n  ([^\n]+\\.png): PNG ([0-9]+ x [0-9]+) pixels" _ "${line}")
  set(path "${CMAKE_MATCH_1}")
  set(size "${CMAKE_MATCH_2}")
  get_filename_component(folder "${path}" DIRECTORY)
  if(NOT folder STREQUAL THUMBNAILS)
    fail("${path} is not in ${THUMBNAILS}")
  endif()
  execute_process(COMMAND "${PNG_READER}" "${path}" RESULT_VARIABLE read_rc OUTPUT_VARIABLE read ERROR_VARIABLE read)
  message("${read}")
  if(NOT read_rc EQUAL 0 OR NOT read MATCHES ": ${size} pixels")
    fail("${path} is not read back as a PNG image of ${size} pixels: ${read}")
  endif()
endforeach()

# The pages the host prints lie in print/ of the same folder, each decoded at its size by the reader.
# After each page the host tells where each view instance of the printed sheet shows its view on the
# paper: every page shows one view at least, and the reader finds ink inside each of those boxes
# (the paper's y grows upwards, the image's rows downwards), so that a blank page, a view without
# content, or one drawn elsewhere (upside down) fails.
set(number "-?[0-9.]+(e[-+][0-9]+)?")
string(REGEX MATCHALL
  "\n  print/[^\n]+\\.png: [0-9]+ x [0-9]+ pixels, paper [^\n]+(\n    (the border|the title block|[^\n]+ shows its view) [^\n]+)*"
  printed "${out}")
list(LENGTH printed printed_count)
file(GLOB printed_files "${THUMBNAILS}/print/*.png")
list(LENGTH printed_files printed_file_count)
if(printed_count EQUAL 0 OR NOT printed_count EQUAL printed_file_count)
  fail("vynhost tells of ${printed_count} printed pages, ${THUMBNAILS}/print holds ${printed_file_count}")
endif()
foreach(page IN LISTS printed)
  string(REGEX MATCH "\n  (print/[^\n]+\\.png): ([0-9]+ x [0-9]+) pixels, paper (${number}) x (${number}) mm\n" _
    "${page}")
  set(path "${THUMBNAILS}/${CMAKE_MATCH_1}")
  set(size "${CMAKE_MATCH_2}")
  set(paper --paper "${CMAKE_MATCH_3}" "${CMAKE_MATCH_5}")
  if(NOT CMAKE_MATCH_5)
    fail("${path}: the host does not tell its paper")
  endif()
  string(REGEX MATCHALL "\n    [^\n]+ shows its view at x ${number} to ${number}, y ${number} to ${number} mm[^\n]*" views
    "${page}")
  if(NOT views)
    fail("${path}: the host tells of no view on the page")
  endif()
  set(inked "")
  foreach(view IN LISTS views)
    string(REGEX MATCH "at x (${number}) to (${number}), y (${number}) to (${number}) mm" _ "${view}")
    list(APPEND inked --inked "${CMAKE_MATCH_1}" "${CMAKE_MATCH_3}" "${CMAKE_MATCH_5}" "${CMAKE_MATCH_7}")
  endforeach()
  # The sheet's background shows its border (ink on each of its four lines) and its title block.
  if(NOT page MATCHES "\n    the border lies at x (${number}) to (${number}), y (${number}) to (${number}) mm")
    fail("${path}: the host does not tell where the sheet's border lies")
  endif()
  list(APPEND inked --outlined "${CMAKE_MATCH_1}" "${CMAKE_MATCH_3}" "${CMAKE_MATCH_5}" "${CMAKE_MATCH_7}")
  if(NOT page MATCHES "\n    the title block lies at x (${number}) to (${number}), y (${number}) to (${number}) mm")
    fail("${path}: the host does not tell where the sheet's title block lies")
  endif()
  list(APPEND inked --inked "${CMAKE_MATCH_1}" "${CMAKE_MATCH_3}" "${CMAKE_MATCH_5}" "${CMAKE_MATCH_7}")
  # Each frame told is drawn: ink on each of its lines. With FRAMES_REQUIRED every view has one.
  foreach(view IN LISTS views)
    if(view MATCHES "framed at x (${number}) to (${number}), y (${number}) to (${number}) mm")
      list(APPEND inked --outlined "${CMAKE_MATCH_1}" "${CMAKE_MATCH_3}" "${CMAKE_MATCH_5}" "${CMAKE_MATCH_7}")
    elseif(FRAMES_REQUIRED)
      fail("${path}: a view is printed without its frame: ${view}")
    endif()
  endforeach()
  execute_process(COMMAND "${PNG_READER}" ${paper} ${inked} "${path}" RESULT_VARIABLE read_rc OUTPUT_VARIABLE read
                  ERROR_VARIABLE read)
  message("${read}")
  if(NOT read_rc EQUAL 0 OR NOT read MATCHES ": ${size} pixels, [0-9]+ colours")
    fail("${path} is not read back as a PNG image of ${size} pixels showing its views where they were placed: ${read}")
  endif()
endforeach()

# The view streams the host writes (SVG) lie in streams/ of the same folder, each well formed for xmllint.
if(NOT XMLLINT)
  fail("xmllint was not found: the host's SVG files cannot be checked")
endif()
block()
  file(GLOB svgs "${THUMBNAILS}/streams/*.svg")
  if(NOT svgs)
    fail("vynhost wrote no SVG into ${THUMBNAILS}/streams")
  endif()
  foreach(svg IN LISTS svgs)
    execute_process(COMMAND "${XMLLINT}" --noout "${svg}" RESULT_VARIABLE lint_rc ERROR_VARIABLE lint)
    if(NOT lint_rc EQUAL 0)
      fail("${svg} is not well formed for xmllint: ${lint}")
    endif()
  endforeach()
endblock()
