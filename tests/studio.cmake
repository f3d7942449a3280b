# The name studio: its names data, candidates, scoring and ranking.
orlith_add_readings_fixture(studio_readings ${CMAKE_CURRENT_SOURCE_DIR}/data/studio/readings.txt)
orlith_add_test(tst_givennames SOURCES tst_givennames.cpp LIBS orlith_studio)
orlith_add_test(tst_namestudio SOURCES tst_namestudio.cpp LIBS orlith_studio)
target_compile_definitions(tst_namestudio PRIVATE
  ORLITH_STUDIO_READINGS="${CMAKE_CURRENT_BINARY_DIR}/studio_readings.dat")
add_dependencies(tst_namestudio studio_readings)
# The names command as a process, its results checked by the numbers command.
orlith_add_test(tst_namescli SOURCES tst_namescli.cpp LIBS Qt6::Core)
add_dependencies(tst_namescli orlith-cli)
