# How the project's targets compile. Each folder defines its targets with
#   wingdiv_add_library(<name> <kind> [TEST_CODE] SOURCES <file>...)
#   wingdiv_add_program(<name> <kind> SOURCES <file>...)
#   wingdiv_add_test_program(<name> <kind> SOURCES <file>...)
# and links what its code uses with target_link_libraries. The kind says what
# the code builds on, and with it the precompiled header the target shares:
#   PURE     standard C++ and {fmt}, no Qt
#   QT       QtCore or QtGui without widgets (it shares the PURE header)
#   WIDGETS  Qt Widgets
#   PLOT     QCustomPlot
# A target links its kind's libraries, so the headers it gets precompiled are
# headers of what it links. TEST_CODE (implied for test programs) adds
# GoogleTest and the test code's optimization.
#
# With CMAKE_UNITY_BUILD (on by default) a target's sources compile in batches
# of eight, each batch one translation unit: what a file declares at namespace
# scope reaches the files after it in its batch. Hence no `using namespace` at
# namespace scope in a source file.

set(WINGDIV_PURE_LIBS fmt::fmt)
set(WINGDIV_QT_LIBS fmt::fmt Qt6::Core)
set(WINGDIV_WIDGETS_LIBS fmt::fmt Qt6::Widgets)
set(WINGDIV_PLOT_LIBS fmt::fmt Qt6::Widgets QCustomPlotQt6::QCustomPlotQt6)
set(WINGDIV_TEST_LIBS GTest::gmock GTest::gtest)

# The test programs' own code runs once per test run and for seconds, so in
# Release builds it is compiled for a short build; the libraries they test keep
# the build type's optimization.
set(WINGDIV_TEST_CODE_OPTIMIZATION
    "-O0"
    CACHE STRING "Optimization of the test programs' own code in Release builds (empty: the build type's)")
set(WINGDIV_TEST_CODE_OPTIONS $<$<CONFIG:Release>:${WINGDIV_TEST_CODE_OPTIMIZATION}>)

# Standard headers most files use, and {fmt}. Eigen and nlohmann/json stay out:
# the many files without them would pay more to load them than the few with them save.
set(WINGDIV_PURE_HEADERS
    <algorithm> <array> <cmath> <cstddef> <functional> <map> <memory> <optional> <set> <sstream>
    <stdexcept> <string> <string_view> <utility> <variant> <vector> <fmt/format.h>)
# The Qt classes most window files use, <QObject> first (see WINGDIV_PLOT_HEADERS).
set(WINGDIV_WIDGETS_HEADERS
    <QObject> ${WINGDIV_PURE_HEADERS}
    <QAction> <QApplication> <QByteArray> <QCheckBox> <QColor> <QComboBox> <QCoreApplication> <QDateTime>
    <QDialog> <QDir> <QEvent> <QFile> <QFileInfo> <QFont> <QFontMetrics> <QFrame> <QGridLayout>
    <QGuiApplication> <QHBoxLayout> <QImage> <QKeyEvent> <QLabel> <QLineEdit> <QMainWindow> <QMenu>
    <QMouseEvent> <QPainter> <QPlainTextEdit> <QPointer> <QPushButton> <QScreen> <QScrollArea> <QScrollBar>
    <QSettings> <QSlider> <QString> <QStringList> <QTemporaryDir> <QVBoxLayout> <QWheelEvent> <QWidget>
    <QWindow>)
# QCustomPlot's inline look-ups of enum keys (an axis rect's margin groups)
# hash the key otherwise when a file's first Qt header is <QString> or
# <QAction> instead of <QObject>, as in QCustomPlot's own header: the
# look-up misses what the library stored and plots lose their alignment. So
# every Qt header here starts with <QObject>, and the targets that plot get
# QCustomPlot's header first. That header is twice the size of the WIDGETS one,
# so only the targets that plot load it.
set(WINGDIV_PLOT_HEADERS <qcustomplot.h> ${WINGDIV_WIDGETS_HEADERS})
set(WINGDIV_TEST_HEADERS <gtest/gtest.h> <gmock/gmock.h>)

# The target that builds the precompiled header a target of this kind shares.
function(wingdiv_precompiled_header_host kind test_code out)
  if(kind STREQUAL "QT")
    set(kind PURE)
  endif()
  string(TOLOWER "wingdiv_pch_${kind}" host)
  if(test_code)
    string(APPEND host "_tests")
  endif()
  set(${out} ${host} PARENT_SCOPE)
endfunction()

# The libraries and options every target of a kind compiles with; its host too.
function(wingdiv_compile_as target kind test_code)
  if(NOT kind MATCHES "^(PURE|QT|WIDGETS|PLOT)$")
    message(FATAL_ERROR "${target}: kind '${kind}' is not PURE, QT, WIDGETS or PLOT.")
  endif()
  target_link_libraries(${target} PRIVATE ${WINGDIV_${kind}_LIBS})
  if(test_code)
    target_link_libraries(${target} PRIVATE ${WINGDIV_TEST_LIBS})
    target_compile_options(${target} PRIVATE ${WINGDIV_TEST_CODE_OPTIONS})
  endif()
endfunction()

# A host builds the precompiled header of one kind (with GoogleTest for TEST_CODE).
function(wingdiv_add_precompiled_header kind)
  cmake_parse_arguments(PARSE_ARGV 1 arg "TEST_CODE" "" "")
  wingdiv_precompiled_header_host(${kind} "${arg_TEST_CODE}" host)
  set(source ${CMAKE_BINARY_DIR}/precompiled_headers/${host}.cpp)
  file(CONFIGURE OUTPUT ${source} CONTENT "// Builds the shared precompiled header.\n")
  add_library(${host} OBJECT EXCLUDE_FROM_ALL ${source})
  wingdiv_compile_as(${host} ${kind} "${arg_TEST_CODE}")
  set(headers ${WINGDIV_${kind}_HEADERS})
  if(arg_TEST_CODE)
    list(APPEND headers ${WINGDIV_TEST_HEADERS})
  endif()
  target_precompile_headers(${host} PRIVATE ${headers})
endfunction()

# TRUE when one of the files, or the header beside a .cpp, declares a Q_OBJECT class.
function(wingdiv_has_q_object out)
  set(${out} FALSE PARENT_SCOPE)
  foreach(file ${ARGN})
    string(REGEX REPLACE "\\.cpp$" ".h" header ${file})
    foreach(candidate ${file} ${header})
      if(NOT IS_ABSOLUTE ${candidate})
        set(candidate ${CMAKE_CURRENT_SOURCE_DIR}/${candidate})
      endif()
      if(EXISTS ${candidate})
        file(STRINGS ${candidate} hits REGEX "Q_OBJECT")
        if(hits)
          set(${out} TRUE PARENT_SCOPE)
          return()
        endif()
      endif()
    endforeach()
  endforeach()
endfunction()

# What every kind of target shares: its kind's libraries, the precompiled
# header, moc where a Q_OBJECT class is.
function(wingdiv_set_up_target name kind test_code)
  wingdiv_compile_as(${name} ${kind} "${test_code}")
  get_target_property(sources ${name} SOURCES)
  if(NOT kind STREQUAL "PURE")
    wingdiv_has_q_object(has_q_object ${sources})
    set_target_properties(${name} PROPERTIES AUTOMOC ${has_q_object})
  endif()
  if(WINGDIV_PRECOMPILED_HEADERS)
    wingdiv_precompiled_header_host(${kind} "${test_code}" host)
    target_precompile_headers(${name} REUSE_FROM ${host})
    get_target_property(type ${name} TYPE)
    if(type STREQUAL "EXECUTABLE" AND CMAKE_POSITION_INDEPENDENT_CODE)
      # The shared header is built as library code (-fPIC), and a compiler uses
      # it only for code of the same kind; the program is still linked as PIE.
      target_compile_options(${name} PRIVATE -fPIC)
    endif()
  elseif(kind STREQUAL "PLOT")
    # Without the shared header to open each batch, a batch could read another
    # file's <QAction> before QCustomPlot (see WINGDIV_PLOT_HEADERS), so these
    # targets compile file by file.
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  endif()
endfunction()

function(wingdiv_add_library name kind)
  cmake_parse_arguments(PARSE_ARGV 2 arg "TEST_CODE" "" "SOURCES")
  add_library(${name} STATIC ${arg_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  wingdiv_set_up_target(${name} ${kind} "${arg_TEST_CODE}")
endfunction()

function(wingdiv_add_program name kind)
  cmake_parse_arguments(PARSE_ARGV 2 arg "TEST_CODE" "" "SOURCES")
  add_executable(${name} ${arg_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR})
  wingdiv_set_up_target(${name} ${kind} "${arg_TEST_CODE}")
endfunction()

function(wingdiv_add_test_program name kind)
  wingdiv_add_program(${name} ${kind} TEST_CODE ${ARGN})
endfunction()
