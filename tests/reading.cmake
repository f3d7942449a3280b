# Whole reports over the shipped readings, read as a reader meets them.
orlith_add_test(tst_wholereports SOURCES tst_wholereports.cpp LIBS orlith_appcore)
add_dependencies(tst_wholereports eng_dat)
