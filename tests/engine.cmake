orlith_add_test(tst_reductions SOURCES tst_reductions.cpp LIBS orlith_core)
orlith_add_test(tst_numerology SOURCES tst_numerology.cpp LIBS orlith_core)
orlith_add_test(tst_textnormalize SOURCES tst_textnormalize.cpp LIBS orlith_core)
orlith_add_test(tst_configfile SOURCES tst_configfile.cpp LIBS orlith_core)
