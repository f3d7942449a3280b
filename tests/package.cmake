# The Debian package, built from this build tree and checked with dpkg-deb.
if(ORLITH_GUI)
  add_test(NAME package COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/check-package.sh ${CMAKE_BINARY_DIR}
                                     ${PROJECT_VERSION})
  set_tests_properties(package PROPERTIES TIMEOUT 600)
endif()
