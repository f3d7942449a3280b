# eng.dat is built from the readable sources beside this file.
file(GLOB ORLITH_READING_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/readings/*.txt)
file(GLOB ORLITH_CELEBRITY_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/celebrities/*.txt)
list(SORT ORLITH_READING_SOURCES)
list(SORT ORLITH_CELEBRITY_SOURCES)
set(celebrity_args)
foreach(file IN LISTS ORLITH_CELEBRITY_SOURCES)
  list(APPEND celebrity_args --celebrities ${file})
endforeach()
add_custom_command(
  OUTPUT ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/eng.dat
  COMMAND make-eng-dat --out ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/eng.dat ${celebrity_args} ${ORLITH_READING_SOURCES}
  DEPENDS make-eng-dat ${ORLITH_READING_SOURCES} ${ORLITH_CELEBRITY_SOURCES}
  COMMENT "Enciphering the readings into eng.dat"
  VERBATIM)
add_custom_target(eng_dat ALL DEPENDS ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/eng.dat)
