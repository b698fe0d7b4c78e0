# Precompiled headers for the library headers that cost clang the most to
# read again in every source: Qt's widgets in the window libraries and
# their tests, and GoogleTest in the other tests. The sanitize preset (clang)
# turns them on; GCC's builds leave them off, since GCC 12 compiles
# std::string differently with a precompiled header and then gives false
# -Warray-bounds warnings inside it, which -Werror stops the build on.
#
# Each set of headers is precompiled by a small target of its own
# (korvessan_pch_<set>, one empty source), and the targets that include
# those headers reuse it (REUSE_FROM). A precompiled header only fits the
# compiler flags it was made with (clang refuses it otherwise), so each set
# is made with the flags of the targets that use it: Qt's definitions and
# position-independent code for the windows.
#
# The headers of a set are included before every source of a target that
# uses it. A source must still include what it uses itself, which the
# builds without them check.
option(KORVESSAN_PRECOMPILED_HEADERS "Precompile Qt's and GoogleTest's headers" OFF)

set(KORVESSAN_PCH_STD <algorithm> <cstdint> <functional> <map> <memory> <optional> <string>
                      <string_view> <vector>)
# What the window libraries include most.
set(KORVESSAN_PCH_QT
  <QtCore/QCoreApplication> <QtCore/QObject> <QtCore/QString> <QtCore/QStringList>
  <QtCore/QTimer> <QtCore/QAbstractTableModel> <QtGui/QAction> <QtGui/QKeyEvent>
  <QtGui/QScreen> <QtGui/QClipboard> <QtWidgets/QWidget> <QtWidgets/QDialog>
  <QtWidgets/QMainWindow> <QtWidgets/QApplication> <QtWidgets/QLabel> <QtWidgets/QPushButton>
  <QtWidgets/QLineEdit> <QtWidgets/QCheckBox> <QtWidgets/QRadioButton> <QtWidgets/QGroupBox>
  <QtWidgets/QSpinBox> <QtWidgets/QTabWidget> <QtWidgets/QTableView> <QtWidgets/QHeaderView>
  <QtWidgets/QListWidget> <QtWidgets/QPlainTextEdit> <QtWidgets/QMenu> <QtWidgets/QMenuBar>
  <QtWidgets/QVBoxLayout> <QtWidgets/QHBoxLayout>
  ${KORVESSAN_PCH_STD})

# The sets: each gives its target the flags its users have.
function(korvessan_pch_setup_qt target)
  target_link_libraries(${target} PRIVATE Qt6::Widgets korvessan_warnings)
  target_precompile_headers(${target} PRIVATE ${KORVESSAN_PCH_QT})
endfunction()
# The Qt Test programs: also all of QtCore, which <QtTest> includes. Not
# QtTest's own headers: they test QT_TESTCASE_BUILDDIR, which differs
# between the programs.
function(korvessan_pch_setup_qt_test target)
  target_link_libraries(${target} PRIVATE Qt6::Widgets korvessan_warnings)
  target_precompile_headers(${target} PRIVATE <QtCore/QtCore> ${KORVESSAN_PCH_QT})
endfunction()
function(korvessan_pch_setup_gtest target)
  target_link_libraries(${target} PRIVATE GTest::gtest korvessan_warnings)
  target_precompile_headers(${target} PRIVATE <gtest/gtest.h> ${KORVESSAN_PCH_STD})
endfunction()

# korvessan_precompiled_headers(TARGET SET): TARGET's sources get SET's
# precompiled headers (qt, qt_test or gtest), made the first time a target
# asks for them.
function(korvessan_precompiled_headers target set)
  if(NOT KORVESSAN_PRECOMPILED_HEADERS)
    return()
  endif()
  set(provider korvessan_pch_${set})
  if(NOT TARGET ${provider})
    add_library(${provider} OBJECT ${PROJECT_SOURCE_DIR}/cmake/precompiled_headers.cpp)
    cmake_language(CALL korvessan_pch_setup_${set} ${provider})
    # Without the headers' times in it, the precompiled header that ccache
    # gives back in another build folder is taken, and the same headers
    # always make the same file.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      target_compile_options(${provider} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
  endif()
  target_precompile_headers(${target} REUSE_FROM ${provider})
endfunction()
