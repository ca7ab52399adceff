# ncv_module(<name> [DEPS <lib>...])
# Builds every .cpp of the current folder into the static library ncv_<name>.
# A folder without sources yet becomes an interface library, so that later
# folders can already name it.
function(ncv_module name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_library(ncv_${name} STATIC ${srcs})
    target_include_directories(ncv_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(ncv_${name} PUBLIC ${ARG_DEPS})
  else()
    add_library(ncv_${name} INTERFACE)
    target_include_directories(ncv_${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(ncv_${name} INTERFACE ${ARG_DEPS})
  endif()
endfunction()

# ncv_tests(<folder> <libs>...)
# One GoogleTest program per folder of tests/, from every *_test.cpp in it.
function(ncv_tests folder)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(srcs)
    add_executable(test_${folder} ${srcs})
    target_link_libraries(test_${folder} PRIVATE ${ARGN} ncv_test_support GTest::gtest_main GTest::gmock)
    target_include_directories(test_${folder} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
    # For the edit-compile-test loop: GoogleTest's headers are read once per
    # program, and the tests' own code is not optimised (what they test is).
    target_precompile_headers(test_${folder} PRIVATE <gmock/gmock.h> <gtest/gtest.h>)
    target_compile_options(test_${folder} PRIVATE -O0)
    if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache")
      # ccache keeps what is built with a precompiled header only when told to.
      set_property(TARGET test_${folder} PROPERTY CXX_COMPILER_LAUNCHER
                   ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=pch_defines,time_macros ${CMAKE_CXX_COMPILER_LAUNCHER})
    endif()
    gtest_discover_tests(test_${folder}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      # One variable only: a ';' here would split the property. The Qt tests
      # choose the offscreen platform themselves.
      PROPERTIES ENVIRONMENT "NCVEDIT_PROFILE=${CMAKE_CURRENT_BINARY_DIR}/test-profile-${folder}.ini"
      DISCOVERY_TIMEOUT 60)
  endif()
endfunction()
