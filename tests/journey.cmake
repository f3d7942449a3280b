if(ORLITH_GUI)
  # The whole journey of a user in a real window; its screenshots of every page are kept
  # in the build tree for a look by eye.
  orlith_add_test(tst_journey SOURCES tst_journey.cpp LIBS orlith_app ON_DISPLAY)
  target_compile_definitions(tst_journey PRIVATE ORLITH_ARTEFACTS_DIR="${CMAKE_BINARY_DIR}/artefacts/journey")
  add_dependencies(tst_journey orlith-numerology eng_dat orlith_images)
  set_tests_properties(tst_journey PROPERTIES TIMEOUT 600)
endif()
