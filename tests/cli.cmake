# orlith-cli's contract as a process: JSON lines, exit status, batches.
orlith_add_test(tst_cli SOURCES tst_cli.cpp LIBS Qt6::Gui)
target_compile_definitions(tst_cli PRIVATE ORLITH_SPECIAL_READINGS="${CMAKE_CURRENT_BINARY_DIR}/special_readings.dat"
                                           ORLITH_VERSION="${PROJECT_VERSION}")
add_dependencies(tst_cli orlith-cli special_readings orlith_images)
# The calendar command against the numbers command, and its calendar file read back by
# python3-icalendar.
orlith_add_test(tst_calendarcli SOURCES tst_calendarcli.cpp LIBS Qt6::Core)
add_dependencies(tst_calendarcli orlith-cli)

# The batch line readers against each other.
orlith_add_test(tst_jsonline SOURCES tst_jsonline.cpp LIBS orlith_cli)
