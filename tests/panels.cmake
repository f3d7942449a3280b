# The info panels and their sheet tool (they need Qt Widgets).
if(ORLITH_WITH_PANELS)
  orlith_add_test(tst_panels SOURCES tst_panels.cpp LIBS orlith_panels)
  add_dependencies(tst_panels eng_dat)
  orlith_add_test(tst_monthview SOURCES tst_monthview.cpp LIBS orlith_panels)
  orlith_add_test(tst_panelimages SOURCES tst_panelimages.cpp LIBS orlith_panels)
  add_dependencies(tst_panelimages orlith_images)
  # The same reference pictures painted for a high-density screen (tests/data/panels/*@2x.png).
  add_test(NAME tst_panelimages_2x COMMAND tst_panelimages)
  set_tests_properties(tst_panelimages_2x PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_SCALE_FACTOR=2;LC_ALL=C.UTF-8")
  orlith_add_test(tst_panelsheet SOURCES tst_panelsheet.cpp LIBS Qt6::Gui)
  add_dependencies(tst_panelsheet panel-sheet orlith_images)
endif()
