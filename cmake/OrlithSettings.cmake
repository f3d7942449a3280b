# Settings every target of the project links: language level, Qt hygiene, warnings, and
# the source tree as include root ("engine/numerology.h").
add_library(orlith_settings INTERFACE)
target_include_directories(orlith_settings INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_features(orlith_settings INTERFACE cxx_std_20)
target_compile_definitions(orlith_settings INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_NO_CONTEXTLESS_CONNECT
  QT_USE_QSTRINGBUILDER
  $<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)
target_compile_options(orlith_settings INTERFACE
  -Wall -Wextra -Wold-style-cast -Wnon-virtual-dtor)
# Release builds carry the hardening a distribution expects of a program that reads files
# from anywhere: checked string and memory functions, stack canaries, and relocations made
# read-only before the program starts. The sanitizer builds leave them out, as they
# replace the same functions themselves.
if(NOT ORLITH_SANITIZE)
  set(release_configs $<CONFIG:Release,RelWithDebInfo,MinSizeRel>)
  target_compile_options(orlith_settings INTERFACE $<${release_configs}:-fstack-protector-strong>)
  target_compile_definitions(orlith_settings INTERFACE $<${release_configs}:_FORTIFY_SOURCE=2>)
  target_link_options(orlith_settings INTERFACE $<${release_configs}:LINKER:-z,relro,-z,now>)
endif()
if(ORLITH_SANITIZE)
  target_compile_options(orlith_settings INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(orlith_settings INTERFACE -fsanitize=address,undefined)
endif()
if(ORLITH_FUZZ)
  # Coverage feedback for the fuzzer in every library; the fuzz targets link the driver.
  target_compile_options(orlith_settings INTERFACE -fsanitize=fuzzer-no-link)
  target_compile_definitions(orlith_settings INTERFACE _GLIBCXX_ASSERTIONS)
endif()
