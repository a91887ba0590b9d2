# Precompiled headers, one per family of targets. A target reuses the header
# of its family; the compile flags and the Qt definitions the headers read
# must match, which -Winvalid-pch (added by CMake) reports when they do not.
#   core:    Qt Core and SQLite, for the libraries without windows
#   widgets: Qt Core, Gui and Widgets, for the libraries with windows
#   test:    the widgets header and GoogleTest, for the test programs
set(KORVA_PCH_DIR ${CMAKE_CURRENT_LIST_DIR}/pch)
function(korva_pch_target family header)
  add_library(korva_pch_${family} OBJECT ${KORVA_PCH_DIR}/PchAnchor.cpp)
  target_link_libraries(korva_pch_${family} PRIVATE ${ARGN})
  target_precompile_headers(korva_pch_${family} PRIVATE ${KORVA_PCH_DIR}/${header})
  set_target_properties(korva_pch_${family} PROPERTIES AUTOMOC OFF)
endfunction()
korva_pch_target(core CorePch.h Qt6::Core PkgConfig::SQLITE3)
korva_pch_target(widgets WidgetsPch.h Qt6::Widgets PkgConfig::SQLITE3)
korva_pch_target(test TestPch.h Qt6::Widgets PkgConfig::SQLITE3 GTest::gtest)

# korva_use_pch(<family> <targets...>)
function(korva_use_pch family)
  foreach(t IN LISTS ARGN)
    target_precompile_headers(${t} REUSE_FROM korva_pch_${family})
  endforeach()
endfunction()

# korva_add_test(<name> SOURCES <files...> LIBS <targets...>)
# A GoogleTest executable linked with the shared test support (QApplication
# made in a gtest Environment on the offscreen platform), discovered by ctest.
function(korva_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE korva_test_support ${T_LIBS})
  korva_use_pch(test ${name})
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
               TIMEOUT 300)
endfunction()
