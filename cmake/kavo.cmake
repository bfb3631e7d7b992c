# kavo_library(<name> SOURCES ... DEPS ...): one static library per folder. A folder whose
# sources are not written yet gives a header-only library, so the tree still configures.
function(kavo_library name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS" ${ARGN})
  if(A_SOURCES)
    add_library(${name} STATIC ${A_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_link_libraries(${name} PUBLIC ${A_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR}/include)
    target_link_libraries(${name} INTERFACE ${A_DEPS})
  endif()
endfunction()

# kavo_test(<name> SOURCES ... DEPS ... [OUTSIDE pattern...]): one GoogleTest binary, registered
# with CTest. Tests run with the source tree's examples and fixtures reachable through
# KAVO_SOURCE_DIR.
# Tests that run an outside reader (ezdxf, ogrinfo, LibreOffice, pdftotext, iconv) carry the label
# "outside", so that `ctest -L outside` runs them alone and `ctest -LE outside` leaves them out:
# every suite whose name begins with "Outside", and the gtest patterns given after OUTSIDE.
function(kavo_test name)
  cmake_parse_arguments(A "" "" "SOURCES;DEPS;OUTSIDE" ${ARGN})
  if(NOT A_SOURCES)
    return()
  endif()
  add_executable(${name} ${A_SOURCES})
  target_link_libraries(${name} PRIVATE ${A_DEPS} kavo_testing GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    KAVO_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    KAVO_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    KAVO_BINARY_DIR="${PROJECT_BINARY_DIR}")
  set(outside "Outside*")
  foreach(pattern IN LISTS A_OUTSIDE)
    string(APPEND outside ":${pattern}")
  endforeach()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${outside}" PROPERTIES TIMEOUT 300)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 TEST_FILTER "${outside}"
                       PROPERTIES TIMEOUT 300 LABELS outside)
endfunction()
