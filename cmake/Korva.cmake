# korva_add_test(<name> SOURCES <files...> LIBS <targets...>)
# A GoogleTest executable linked with the shared test support (QApplication
# made in a gtest Environment on the offscreen platform), discovered by ctest.
function(korva_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE korva_test_support ${T_LIBS})
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
               TIMEOUT 300)
endfunction()
