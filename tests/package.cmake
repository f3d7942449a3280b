# The programs and the package as a Debian user meets them.
if(ORLITH_GUI)
  orlith_add_test(tst_programinfo SOURCES tst_programinfo.cpp LIBS orlith_documents)
  add_dependencies(tst_programinfo orlith-numerology eng_dat orlith_images)
  set_tests_properties(tst_programinfo PROPERTIES LABELS process)

  # The Debian package, built from this build tree and checked with dpkg-deb.
  add_test(NAME package COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/check-package.sh ${CMAKE_BINARY_DIR}
                                     ${PROJECT_VERSION})
  set_tests_properties(package PROPERTIES TIMEOUT 600)
endif()
