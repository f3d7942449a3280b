if(ORLITH_GUI)
  orlith_add_test(tst_startup SOURCES tst_startup.cpp LIBS orlith_app)
  orlith_add_test(tst_mainwindow SOURCES tst_mainwindow.cpp LIBS orlith_app)
  add_dependencies(tst_startup orlith-numerology)
  # The window reads eng.dat and its pictures beside its executable, as the program does.
  file(CREATE_LINK ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/images ${CMAKE_CURRENT_BINARY_DIR}/images SYMBOLIC)
  file(CREATE_LINK ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/eng.dat ${CMAKE_CURRENT_BINARY_DIR}/eng.dat SYMBOLIC)
  add_dependencies(tst_mainwindow eng_dat orlith_images)
endif()
