# One interface target carries the language standard, the warnings and the
# Qt hygiene defines; every library, program, test and benchmark links it.
add_library(rostrix_options INTERFACE)
target_compile_features(rostrix_options INTERFACE cxx_std_20)
target_compile_options(rostrix_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
if(ROSTRIX_WERROR)
  target_compile_options(rostrix_options INTERFACE -Werror)
endif()
target_compile_definitions(rostrix_options INTERFACE
  QT_RESTRICTED_CAST_FROM_ASCII
  QT_NO_CAST_TO_ASCII
  QT_NO_URL_CAST_FROM_STRING
  QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_NARROWING_CONVERSIONS_IN_CONNECT
  QT_NO_FOREACH
  QT_NO_KEYWORDS)

# Sanitizer build: memory errors and undefined behaviour stop the program at
# the first report, so a test that trips one fails.
if(ROSTRIX_SANITIZE)
  set(rostrix_sanitizers -fsanitize=address,undefined -fno-sanitize-recover=all
      -fno-omit-frame-pointer)
  target_compile_options(rostrix_options INTERFACE ${rostrix_sanitizers})
  target_link_options(rostrix_options INTERFACE ${rostrix_sanitizers})
endif()

# rostrix_sanitizer_defaults(TARGET): compiles the sanitizer build's run-time
# options into a program (nothing in other builds).
function(rostrix_sanitizer_defaults target)
  if(ROSTRIX_SANITIZE)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tests/sanitizer/SanitizerDefaults.cpp)
    set_property(SOURCE ${PROJECT_SOURCE_DIR}/tests/sanitizer/SanitizerDefaults.cpp
      TARGET_DIRECTORY ${target} APPEND PROPERTY COMPILE_DEFINITIONS
      ROSTRIX_LSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/tests/sanitizer/lsan.supp")
  endif()
endfunction()

# Fuzzer build: the libraries carry libFuzzer's coverage instrumentation; the
# fuzz targets themselves link libFuzzer's driver (tests/fuzz).
if(ROSTRIX_BUILD_FUZZERS)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "ROSTRIX_BUILD_FUZZERS needs clang (CMAKE_CXX_COMPILER=clang++)")
  endif()
  target_compile_options(rostrix_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
