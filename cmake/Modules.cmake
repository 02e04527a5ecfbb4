function(jumblix_add_folder folder)
  file(GLOB list_file CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${folder}/CMakeLists.txt)
  if(list_file)
    add_subdirectory(${folder})
  endif()
endfunction()

# jumblix_library(<name> [PUBLIC libs...] [PRIVATE libs...])
# Makes jumblix::<name> of every .cpp file in and below the current folder, main.cpp aside. Its
# headers are included by their path from the folder above: "platform/core/handle.hpp".
function(jumblix_library name)
  cmake_parse_arguments(arg "" "" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(jumblix_${name} STATIC ${sources})
  add_library(jumblix::${name} ALIAS jumblix_${name})
  cmake_path(GET CMAKE_CURRENT_SOURCE_DIR PARENT_PATH include_root)
  target_include_directories(jumblix_${name} PUBLIC ${include_root})
  target_link_libraries(jumblix_${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
endfunction()

# jumblix_tests(<name> libs...)
# Makes the program <name>_tests of every .cpp file in and below tests/<name>, when tests are built.
function(jumblix_tests name)
  if(NOT BUILD_TESTING)
    return()
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_tests PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  # Tests spend their time in the code under test; optimising them only slows the build.
  target_compile_options(${name}_tests PRIVATE -O0)
  gtest_discover_tests(${name}_tests TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST
                       DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT ${JUMBLIX_TEST_ENVIRONMENT})
endfunction()

