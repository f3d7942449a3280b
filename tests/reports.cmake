orlith_add_readings_fixture(golden_fixture ${CMAKE_CURRENT_SOURCE_DIR}/data/golden/readings.txt)

orlith_add_test(tst_readings SOURCES tst_readings.cpp LIBS orlith_reports)
orlith_add_test(tst_reportframe SOURCES tst_reportframe.cpp LIBS orlith_reports)
orlith_add_test(tst_numerologyreport SOURCES tst_numerologyreport.cpp LIBS orlith_reports)
target_compile_definitions(tst_numerologyreport PRIVATE
  ORLITH_GOLDEN_READINGS="${CMAKE_CURRENT_BINARY_DIR}/golden_fixture.dat")
add_dependencies(tst_numerologyreport golden_fixture)
orlith_add_test(tst_shippeddata SOURCES tst_shippeddata.cpp LIBS orlith_special)
add_dependencies(tst_shippeddata eng_dat)
orlith_add_test(tst_preparehtml SOURCES tst_preparehtml.cpp LIBS orlith_reports)
orlith_add_test(tst_wholefile SOURCES tst_wholefile.cpp LIBS orlith_reports)
