# Precompiled headers: the heavy headers (Qt and QCustomPlot, GoogleTest, Eigen,
# {fmt}, nlohmann/json, the standard library) are parsed once per kind of target
# instead of once per source file. Host targets build them, one per kind; every
# other target reuses the one of its kind. GCC uses a precompiled header only
# when the macros it depends on are defined alike, so each kind's macros are
# given to its users too, and -Winvalid-pch says in the build log when one is
# not used.
include(${CMAKE_CURRENT_LIST_DIR}/project_targets.cmake)

set(WINGDIV_PCH_STANDARD_HEADERS
    <algorithm> <array> <cmath> <cstddef> <functional> <map> <memory> <optional> <set> <sstream>
    <stdexcept> <string> <string_view> <utility> <variant> <vector>)
# Eigen and nlohmann/json would cost the many light files more to load than
# the few heavy ones save.
set(WINGDIV_PCH_PURE_HEADERS ${WINGDIV_PCH_STANDARD_HEADERS} <fmt/format.h>)
set(WINGDIV_PCH_GTEST_HEADERS <gtest/gtest.h> <gmock/gmock.h>)
# The Qt classes most files use. Not qcustomplot.h: it includes the whole of
# QtPrintSupport, QtWidgets, QtGui and QtCore, a header twice as large that
# would cost every file more to load than the few plotting files save.
set(WINGDIV_PCH_QT_HEADERS
    ${WINGDIV_PCH_PURE_HEADERS}
    <QAction> <QApplication> <QByteArray> <QCheckBox> <QColor> <QComboBox> <QCoreApplication> <QDateTime>
    <QDialog> <QDir> <QEvent> <QFile> <QFileInfo> <QFont> <QFontMetrics> <QFrame> <QGridLayout>
    <QGuiApplication> <QHBoxLayout> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QMainWindow> <QMenu>
    <QMouseEvent> <QPainter> <QPlainTextEdit> <QPointer> <QPushButton> <QScreen> <QScrollArea> <QScrollBar>
    <QSettings> <QSlider> <QString> <QStringList> <QTemporaryDir> <QVBoxLayout> <QWheelEvent> <QWidget>
    <QWindow>)

# For the files that use QCustomPlot: its header first, then the Qt classes.
set(WINGDIV_PCH_QCP_HEADERS <qcustomplot.h> ${WINGDIV_PCH_QT_HEADERS})

set(WINGDIV_PCH_PURE_LIBS Eigen3::Eigen fmt::fmt nlohmann_json::nlohmann_json)
set(WINGDIV_PCH_QT_LIBS ${WINGDIV_PCH_PURE_LIBS} Qt6::Widgets Qt6::PrintSupport QCustomPlotQt6::QCustomPlotQt6)
set(WINGDIV_PCH_PURE_DEFINITIONS FMT_SHARED)
set(WINGDIV_PCH_QT_DEFINITIONS FMT_SHARED QT_CORE_LIB QT_GUI_LIB QT_WIDGETS_LIB QT_PRINTSUPPORT_LIB
                               $<$<NOT:$<CONFIG:Debug>>:QT_NO_DEBUG>)
set(WINGDIV_PCH_QCP_LIBS ${WINGDIV_PCH_QT_LIBS})
set(WINGDIV_PCH_QCP_DEFINITIONS ${WINGDIV_PCH_QT_DEFINITIONS})
set(WINGDIV_PCH_GTEST_OPTIONS -DGTEST_HAS_PTHREAD=1)

# A target that only builds the precompiled header of one kind (PURE, QT or QCP,
# with the test framework when "tests" is given). It compiles
# position-independent code (-fPIC) as every library does; test programs that
# reuse it compile so too, which Qt asks of its users anyway.
function(wingdiv_pch_host name kind)
  set(source ${CMAKE_BINARY_DIR}/precompiled_headers/${name}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// The precompiled header's own source.\n")
  add_library(${name} OBJECT EXCLUDE_FROM_ALL ${source})
  set_target_properties(${name} PROPERTIES AUTOMOC OFF)
  set(libs ${WINGDIV_PCH_${kind}_LIBS})
  set(headers ${WINGDIV_PCH_${kind}_HEADERS})
  if("tests" IN_LIST ARGN)
    list(APPEND libs GTest::gmock GTest::gtest)
    list(APPEND headers ${WINGDIV_PCH_GTEST_HEADERS})
    target_compile_options(${name} PRIVATE ${WINGDIV_TEST_CODE_OPTIONS})
  endif()
  target_link_libraries(${name} PRIVATE ${libs})
  target_compile_definitions(${name} PRIVATE ${WINGDIV_PCH_${kind}_DEFINITIONS})
  target_precompile_headers(${name} PRIVATE ${headers})
endfunction()

function(wingdiv_define_pch_hosts)
  wingdiv_pch_host(wingdiv_pch_pure PURE)
  if(TARGET GTest::gtest)
    wingdiv_pch_host(wingdiv_pch_pure_tests PURE tests)
  endif()
  if(TARGET Qt6::Widgets)
    wingdiv_pch_host(wingdiv_pch_qt QT)
    wingdiv_pch_host(wingdiv_pch_qcp QCP)
    if(TARGET GTest::gtest)
      # Qt's test library defines the test's own folders per target, so it stays out.
      wingdiv_pch_host(wingdiv_pch_qt_tests QT tests)
      wingdiv_pch_host(wingdiv_pch_qcp_tests QCP tests)
    endif()
  endif()
endfunction()

# Files that see qcustomplot.h get a header of their own with QCustomPlot
# parsed first, as the library itself was compiled: with Qt's headers parsed
# first the hash QCustomPlot's inline look-ups choose for enum keys (an axis
# rect's margin groups) differs from the library's, the look-up misses and
# plots lose their alignment. moc's output for a header that sees it counts too.
# That header takes three times as long to load as the Qt one, so only these
# files load it. They stay out of batches (see source_batches.cmake).
function(wingdiv_give_qcustomplot_files_their_header target host)
  wingdiv_qcustomplot_sources(${target} files)
  wingdiv_qcustomplot_moc_file(${target} moc_file)
  list(APPEND files ${moc_file})
  if(NOT files)
    return()
  endif()
  string(REPLACE "_qt" "_qcp" partner ${host})
  set(header ${CMAKE_BINARY_DIR}/CMakeFiles/${partner}.dir/cmake_pch.hxx)
  set_source_files_properties(
    ${files} TARGET_DIRECTORY ${target}
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON COMPILE_OPTIONS "-Winvalid-pch;-include;${header}"
               OBJECT_DEPENDS ${header}.gch)
  add_dependencies(${target} ${partner})
endfunction()

# The host a target reuses, or "" for none.
function(wingdiv_pch_host_of target out)
  set(${out} "" PARENT_SCOPE)
  get_target_property(type ${target} TYPE)
  if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY)$" OR target MATCHES "^wingdiv_pch_")
    return()
  endif()
  wingdiv_cxx_sources(${target} sources)
  list(FILTER sources INCLUDE REGEX "\\.cpp$")
  if(NOT sources)
    return()
  endif()
  wingdiv_links_any(${target} uses_widgets Qt6::Widgets)
  wingdiv_links_any(${target} uses_gtest GTest::gtest GTest::gtest_main GTest::gmock GTest::gmock_main)
  if(uses_widgets AND uses_gtest AND TARGET wingdiv_pch_qt_tests)
    set(${out} wingdiv_pch_qt_tests PARENT_SCOPE)
  elseif(uses_widgets)
    set(${out} wingdiv_pch_qt PARENT_SCOPE)
  elseif(uses_gtest AND TARGET wingdiv_pch_pure_tests)
    set(${out} wingdiv_pch_pure_tests PARENT_SCOPE)
  elseif(type STREQUAL "STATIC_LIBRARY")
    # Also the libraries with QtCore or QtGui only: their macros are not in these headers.
    set(${out} wingdiv_pch_pure PARENT_SCOPE)
  endif()
endfunction()

function(wingdiv_use_precompiled_headers)
  wingdiv_define_pch_hosts()
  wingdiv_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target ${targets})
    wingdiv_pch_host_of(${target} host)
    if(NOT host)
      continue()
    endif()
    target_precompile_headers(${target} REUSE_FROM ${host})
    if(host MATCHES "_qt")
      wingdiv_give_qcustomplot_files_their_header(${target} ${host})
    endif()
    if(host MATCHES "_qt")
      set(kind QT)
    else()
      set(kind PURE)
    endif()
    target_compile_definitions(${target} PRIVATE ${WINGDIV_PCH_${kind}_DEFINITIONS})
    # Should GCC refuse the header, the text behind it still compiles.
    foreach(lib ${WINGDIV_PCH_${kind}_LIBS})
      target_include_directories(${target} SYSTEM PRIVATE $<TARGET_PROPERTY:${lib},INTERFACE_INCLUDE_DIRECTORIES>)
    endforeach()
    if(host MATCHES "_tests$")
      target_compile_options(${target} PRIVATE ${WINGDIV_PCH_GTEST_OPTIONS} -fPIC)
    endif()
  endforeach()
endfunction()
