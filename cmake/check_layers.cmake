cmake_minimum_required(VERSION 3.22)
# Fails when a source of a layer includes a header of a layer it may not
# use: the layers look only down (docs/design.md), and this is what holds
# them to it. Run at build time by kestrova_layer() in CMakeLists.txt:
#   cmake -DLAYER=window -DALLOWED=batch|desktop -DFILES=a.cpp|b.h -DSTAMP=f -P check_layers.cmake
# ALLOWED names folders ("batch") or single headers ("tools/diagnostics.h").
string(REPLACE "|" ";" files "${FILES}")
string(REPLACE "|" ";" allowed "${ALLOWED}")
set(wrong "")
foreach(file IN LISTS files)
  file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z_]+/")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*$" "\\1" header "${line}")
    string(REGEX REPLACE "/.*$" "" folder "${header}")
    if(folder STREQUAL LAYER OR folder IN_LIST allowed OR header IN_LIST allowed)
      continue()
    endif()
    string(APPEND wrong "\n  ${file}: #include \"${header}\"")
  endforeach()
endforeach()
if(wrong)
  if(allowed)
    string(REPLACE ";" ", " allowed_text "${allowed}")
  else()
    set(allowed_text "nothing of the program's")
  endif()
  message(FATAL_ERROR "${LAYER}/ may include only ${LAYER}/ and ${allowed_text}:${wrong}")
endif()
file(TOUCH "${STAMP}")
