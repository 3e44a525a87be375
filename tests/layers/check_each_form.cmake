cmake_minimum_required(VERSION 3.22)
# Runs the layer check on each row of include_forms.txt: a window file that
# holds that one line, in a source tree of its own, is refused with the line
# named, or passes, as the row says.
#   cmake -DCHECK=cmake/check_layers.cmake -DFORMS=tests/layers/include_forms.txt
#         -DLAYERS=tools|batch|... -DWORK=<scratch folder> -P check_each_form.cmake
file(REMOVE_RECURSE "${WORK}")
file(STRINGS "${FORMS}" rows REGEX "^(refused|allowed)\t")
set(n 0)
set(failed 0)
foreach(row IN LISTS rows)
  math(EXPR n "${n} + 1")
  string(REGEX MATCH "^([a-z]+)\t(.*)$" whole "${row}")
  set(expected "${CMAKE_MATCH_1}")
  set(root "${WORK}/${n}")
  string(REPLACE "{ROOT}" "${root}" line "${CMAKE_MATCH_2}")
  set(file "${root}/window/row.cpp")
  file(WRITE "${file}" "${line}\n")
  execute_process(
    COMMAND "${CMAKE_COMMAND}" "-DROOT=${root}" "-DLAYERS=${LAYERS}" -DLAYER=window "-DALLOWED=batch|desktop"
            "-DFILES=${file}" "-DSTAMP=${root}/checked" -P "${CHECK}"
    RESULT_VARIABLE status OUTPUT_VARIABLE said ERROR_VARIABLE said)
  string(STRIP "${line}" shown)
  string(FIND "${said}" "${file}: ${shown} (" named)
  if(expected STREQUAL "refused" AND (status EQUAL 0 OR named EQUAL -1))
    message("FAILED, not refused with the line named: ${line}\n${said}")
    math(EXPR failed "${failed} + 1")
  elseif(expected STREQUAL "allowed" AND NOT status EQUAL 0)
    message("FAILED, refused: ${line}\n${said}")
    math(EXPR failed "${failed} + 1")
  else()
    message("${expected}: ${line}")
  endif()
endforeach()
if(n EQUAL 0 OR NOT failed EQUAL 0)
  message(FATAL_ERROR "${failed} of ${n} spellings were not judged as their rows say")
endif()
message("All ${n} spellings judged as their rows say")
