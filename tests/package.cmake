# The programs and the package as a Debian user meets them.
if(ORLITH_GUI)
  orlith_add_test(tst_programinfo SOURCES tst_programinfo.cpp LIBS orlith_documents)
  add_dependencies(tst_programinfo orlith-numerology eng_dat orlith_images)
  # It starts the web engine three times: about a minute.
  set_tests_properties(tst_programinfo PROPERTIES LABELS "process;window;slow")

  # The software centre's description of the program, and the desktop entry it names.
  add_test(NAME metainfo COMMAND bash -c [[appstreamcli validate --no-net "$1" && desktop-file-validate "$2"]] metainfo
                                 ${PROJECT_SOURCE_DIR}/packaging/example.orlith.numerology.metainfo.xml
                                 ${PROJECT_SOURCE_DIR}/packaging/orlith-numerology.desktop)
  set_tests_properties(metainfo PROPERTIES LABELS process)

  # The Debian package, made by cpack from this build's programs and checked with dpkg-deb,
  # lintian and appstreamcli.
  add_test(NAME package COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/check-package.sh ${CMAKE_BINARY_DIR}
                                     ${PROJECT_VERSION} ${PROJECT_SOURCE_DIR}/README.md)
  set_tests_properties(package PROPERTIES TIMEOUT 900 LABELS slow)

  # Every command of the README's command-line section, run as written on the examples.
  add_test(NAME readme_commands COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/check-readme.sh ${CMAKE_BINARY_DIR}
                                             ${PROJECT_SOURCE_DIR})
  set_tests_properties(readme_commands PROPERTIES TIMEOUT 600 LABELS process
                       ENVIRONMENT "QTWEBENGINE_DISABLE_SANDBOX=1;LC_ALL=C.UTF-8")
endif()
