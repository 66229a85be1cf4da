# Include direction of the source folders: a file includes only from the
# folders (or single files) its folder's rule allows. Every include counts,
# indented or not, in quotes or angle brackets. A pure folder includes no Qt.
# Run as: cmake -DSOURCE_DIR=<repo> -P layering_check.cmake

set(rule_folders "")
# rule(<folder> [PURE] <allowed>...): a folder's rule covers its subfolders
# unless one of them has a rule of its own.
function(rule folder)
  set(allowed ${ARGN})
  list(FIND allowed PURE pure_at)
  if(NOT pure_at EQUAL -1)
    list(REMOVE_AT allowed ${pure_at})
    set(pure_${folder} TRUE PARENT_SCOPE)
  endif()
  set(allowed_${folder} ${folder} ${allowed} PARENT_SCOPE)
  set(rule_folders ${rule_folders} ${folder} PARENT_SCOPE)
endfunction()

set(sketch orvanta/drawing/sketch.h)
set(palette orvanta/presentation/palette.h)
# The pure text helpers (number texts, ASCII trimming) that every layer may include.
set(text_helpers common/numtext common/asciitext)

rule(common/asciitext PURE)
rule(common/numtext PURE common/asciitext)
rule(common/units PURE ${text_helpers})
rule(common/version PURE)
rule(common/cli PURE common/version)
rule(common/csv PURE)
rule(common/casefile PURE)
rule(common/sweep_engine PURE)
rule(common/files)
rule(common/ui common/files common/casefile)
rule(common/plot common/ui common/files ${text_helpers})

# Orvanta, from the bottom up: model, the pure presentation rooms and the
# reports' pure content, then the window layers.
rule(orvanta/model PURE ${text_helpers} common/units common/casefile)
rule(orvanta/presentation PURE orvanta/model ${text_helpers})
rule(orvanta/presentation/pages PURE ${palette} orvanta/model common/units ${text_helpers})
rule(orvanta/presentation/output PURE orvanta/presentation/pages ${palette} orvanta/model ${text_helpers})
rule(orvanta/presentation/drawings PURE orvanta/presentation/pages ${palette} ${sketch} orvanta/model ${text_helpers})
rule(orvanta/presentation/gamma PURE ${palette} ${sketch} orvanta/model ${text_helpers})
rule(orvanta/drawing)
rule(orvanta/shell orvanta/presentation common/ui)
set(below_frame orvanta/presentation orvanta/drawing orvanta/shell orvanta/model common)
rule(orvanta/frame ${below_frame})
rule(orvanta/modules orvanta/frame ${below_frame})
# Features: their windows sit on the frame; the reports' content and
# documents need no display.
rule(orvanta/reports/content PURE orvanta/presentation ${sketch} orvanta/model ${text_helpers})
rule(orvanta/reports/documents orvanta/reports/content orvanta/presentation ${sketch} orvanta/drawing/sketch_painter.h
     orvanta/model common/files)
foreach(feature reports studies cases case_files materials theory)
  rule(orvanta/${feature} orvanta/frame ${below_frame})
endforeach()
rule(orvanta/app orvanta common)

rule(quellis/solver PURE ${text_helpers} common/units common/csv common/casefile)
rule(quellis/gui quellis/solver common)

rule(tools/method_comparison PURE orvanta/model quellis/solver ${text_helpers})
rule(tools/validation_report tools/method_comparison orvanta/model quellis/solver common)
rule(tools/user_guide tools/wingdiv orvanta/model orvanta/cases quellis/solver common)
rule(tools/wingdiv tools/method_comparison orvanta/model orvanta/presentation orvanta/reports/content
     orvanta/reports/documents quellis/solver common)

# The rule of a file: that of its deepest folder with one.
function(rule_of file out)
  set(best "")
  foreach(folder ${rule_folders})
    string(LENGTH "${folder}" length)
    string(LENGTH "${best}" best_length)
    if(file MATCHES "^${folder}/" AND length GREATER best_length)
      set(best ${folder})
    endif()
  endforeach()
  set(${out} ${best} PARENT_SCOPE)
endfunction()

# Whether `path` is an allowed file or lies in an allowed folder.
function(is_allowed path allowed out)
  set(${out} FALSE PARENT_SCOPE)
  foreach(entry ${allowed})
    if(path STREQUAL entry OR path MATCHES "^${entry}/")
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

set(violations "")
set(unruled "")
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/orvanta/*.h ${SOURCE_DIR}/orvanta/*.cpp
     ${SOURCE_DIR}/quellis/*.h ${SOURCE_DIR}/quellis/*.cpp ${SOURCE_DIR}/common/*.h ${SOURCE_DIR}/common/*.cpp
     ${SOURCE_DIR}/tools/*.h ${SOURCE_DIR}/tools/*.cpp)
foreach(file ${files})
  rule_of(${file} folder)
  if(folder STREQUAL "")
    list(APPEND unruled ${file})
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line ${lines})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*" "\\1" path "${line}")
    if(path MATCHES "^(orvanta|quellis|common|tools)/")
      is_allowed(${path} "${allowed_${folder}}" ok)
      if(NOT ok)
        list(APPEND violations "${file}: ${path}")
      endif()
    elseif(pure_${folder} AND path MATCHES "^(Q|qcustomplot)")
      list(APPEND violations "${file}: ${path} (Qt in a pure folder)")
    endif()
  endforeach()
endforeach()

if(unruled)
  list(JOIN unruled "\n" text)
  message(FATAL_ERROR "Sources in a folder without an include rule:\n${text}")
endif()
if(violations)
  list(JOIN violations "\n" text)
  message(FATAL_ERROR "Includes against the folder direction:\n${text}")
endif()
