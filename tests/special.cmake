# Psychomatrix, compatibility, celebrities, pet, and their command-line subcommands.
orlith_add_readings_fixture(special_readings
  ${CMAKE_CURRENT_SOURCE_DIR}/data/special/readings.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/data/special/celebrities.txt)
set(special_readings_file ${CMAKE_CURRENT_BINARY_DIR}/special_readings.dat)

foreach(test tst_psychomatrix tst_compatibility tst_celebrities tst_petreport tst_specialcli)
  orlith_add_test(${test} SOURCES ${test}.cpp LIBS orlith_special)
  target_compile_definitions(${test} PRIVATE ORLITH_SPECIAL_READINGS="${special_readings_file}")
  add_dependencies(${test} special_readings)
endforeach()
add_dependencies(tst_specialcli orlith-cli eng_dat)
orlith_add_test(tst_calculationflow SOURCES tst_calculationflow.cpp LIBS orlith_appcore)
