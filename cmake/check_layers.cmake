cmake_minimum_required(VERSION 3.22)
# Fails when a source of a layer includes a header of a layer it may not
# use: the layers look only down (docs/design.md), and this is what holds
# them to it. Run at build time by kestrova_layer() in CMakeLists.txt:
#   cmake -DROOT=<source tree> -DLAYERS=tools|batch|... -DLAYER=window -DALLOWED=batch|desktop
#         [-DDBUS=ON] -DFILES=a.cpp|b.h [-DEXPOSED=<build tree>/layers] -DSTAMP=f -P check_layers.cmake
# LAYERS names every layer's folder; ALLOWED names folders ("batch") or
# single headers ("tools/diagnostics.h"); EXPOSED is the folder that holds
# each library's include folder. Without DBUS=ON no D-Bus header may be
# included either (Qt's <QDBus...>, <QtDBus>, <QtDBus/...>, <qdbus...h>,
# libdbus's <dbus/...>): only desktop/ speaks to a bus.
#
# Every spelling counts, not only "tools/x.h": <tools/x.h>, a path from the
# file's own folder ("../tools/x.h", "./../tools/x.h"), one through another
# folder ("batch/../tools/x.h"), an absolute one, backslashes, and any
# spacing of the directive ("# include", "#  include", "%:include"). An
# include is read every way the compiler could read it: from the including
# file's folder (quotes only), from the top of the source tree (each layer's
# include folder holds its folder by name), and from each include folder in
# EXPOSED; each reading is taken both as written and with links followed.
# One that lands in the folder of a layer the file may not use is refused.
string(REPLACE "|" ";" files "${FILES}")
string(REPLACE "|" ";" allowed "${ALLOWED}")
string(REPLACE "|" ";" layers "${LAYERS}")
get_filename_component(root "${ROOT}" ABSOLUTE)
get_filename_component(real_root "${ROOT}" REALPATH)
set(bases "${root}")
if(EXPOSED)
  file(GLOB exposed LIST_DIRECTORIES true "${EXPOSED}/*")
  foreach(folder IN LISTS exposed)
    if(IS_DIRECTORY "${folder}")
      list(APPEND bases "${folder}")
    endif()
  endforeach()
endif()

# The header a path names, relative to the source tree, when it lies in a
# layer's folder there; empty otherwise.
function(layer_header path out)
  set(${out} "" PARENT_SCOPE)
  foreach(top IN ITEMS "${root}" "${real_root}")
    cmake_path(IS_PREFIX top "${path}" NORMALIZE inside)
    if(inside)
      file(RELATIVE_PATH header "${top}" "${path}")
      string(REGEX REPLACE "/.*$" "" folder "${header}")
      if(header MATCHES "/" AND folder IN_LIST layers)
        set(${out} "${header}" PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
endfunction()

set(directive "^[ \t]*(#|%:)[ \t]*include[ \t]*([\"<])([^\">]+)[\">]")

# Whether an include names a D-Bus header, however spelled: a folder of the
# path named QtDBus or dbus, or a file name that begins with QDBus.
function(is_dbus_header path out)
  string(TOLOWER "/${path}/" lower)
  string(REGEX MATCH "/(qtdbus|dbus)/|/qdbus[^/]*/$" found "${lower}")
  if(found)
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

set(wrong "")
foreach(file IN LISTS files)
  get_filename_component(here "${file}" DIRECTORY)
  file(STRINGS "${file}" lines REGEX "${directive}")
  foreach(line IN LISTS lines)
    # A line with a ';' comes in pieces; only its first is a directive.
    if(NOT line MATCHES "${directive}")
      continue()
    endif()
    string(REPLACE "\\" "/" path "${CMAKE_MATCH_3}")
    if(NOT DBUS)
      is_dbus_header("${path}" dbus_header)
      if(dbus_header)
        string(STRIP "${line}" shown)
        string(APPEND wrong "\n  ${file}: ${shown} (D-Bus)")
        continue()
      endif()
    endif()
    if(IS_ABSOLUTE "${path}")
      set(readings "${path}")
    else()
      set(readings)
      if(CMAKE_MATCH_2 STREQUAL "\"")
        list(APPEND readings "${here}/${path}")
      endif()
      foreach(base IN LISTS bases)
        list(APPEND readings "${base}/${path}")
      endforeach()
    endif()
    foreach(reading IN LISTS readings)
      set(written "${reading}")
      cmake_path(NORMAL_PATH written)
      get_filename_component(followed "${reading}" REALPATH)
      set(refused "")
      foreach(candidate IN ITEMS "${written}" "${followed}")
        layer_header("${candidate}" header)
        if(NOT header)
          continue()
        endif()
        string(REGEX REPLACE "/.*$" "" folder "${header}")
        if(NOT (folder STREQUAL LAYER OR folder IN_LIST allowed OR header IN_LIST allowed))
          set(refused "${header}")
          break()
        endif()
      endforeach()
      if(refused)
        string(STRIP "${line}" shown)
        string(APPEND wrong "\n  ${file}: ${shown} (${refused})")
        break()
      endif()
    endforeach()
  endforeach()
endforeach()
if(wrong)
  if(allowed)
    string(REPLACE ";" ", " allowed_text "${allowed}")
  else()
    set(allowed_text "nothing of the program's")
  endif()
  if(NOT DBUS)
    string(APPEND allowed_text ", and no D-Bus header (only desktop/ speaks to a bus)")
  endif()
  message(FATAL_ERROR "${LAYER}/ may include only ${LAYER}/ and ${allowed_text}:${wrong}")
endif()
file(TOUCH "${STAMP}")
