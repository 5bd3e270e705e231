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
