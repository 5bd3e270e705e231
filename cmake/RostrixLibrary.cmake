# rostrix_add_library(NAME DIR DEPS...): a static library made of every .cpp
# of DIR (not its subfolders), with DIR's parent (src/) on the include path so
# headers are included as "core/PilotLists.h".
function(rostrix_add_library name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(GLOB headers CONFIGURE_DEPENDS ${dir}/*.h)
  if(NOT sources)
    # A layer that has no code yet still takes part in the dependency graph.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} INTERFACE rostrix_options ${ARGN})
    return()
  endif()
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC rostrix_options ${ARGN})
endfunction()

# rostrix_add_test(NAME DIR DEPS...): one GoogleTest program of every .cpp of
# DIR, registered with CTest test by test.
function(rostrix_add_test name dir)
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE rostrix_options GTest::gtest GTest::gtest_main ${ARGN})
  rostrix_sanitizer_defaults(${name})
  # The folders reach the tests compiled in: a list given to the discovered
  # tests' ENVIRONMENT property would be split into separate properties.
  target_compile_definitions(${name} PRIVATE
    ROSTRIX_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    ROSTRIX_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
