orlith_add_test(tst_personfile SOURCES tst_personfile.cpp LIBS orlith_documents orlith_appcore)
orlith_add_test(tst_updatecheck SOURCES tst_updatecheck.cpp LIBS orlith_documents)
orlith_add_test(tst_printdocument SOURCES tst_printdocument.cpp LIBS orlith_documents)
if(ORLITH_GUI)
  orlith_add_test(tst_pdfexport SOURCES tst_pdfexport.cpp LIBS orlith_documents_gui)
  orlith_add_test(tst_aboutdlg SOURCES tst_aboutdlg.cpp LIBS orlith_documents_gui)
endif()
if(ORLITH_GUI)
  orlith_add_test(tst_windowdocuments SOURCES tst_windowdocuments.cpp LIBS orlith_app)
  add_dependencies(tst_windowdocuments eng_dat orlith_images)
endif()
# The tool with person files and PDF output, run as a process.
orlith_add_test(tst_clidocuments SOURCES tst_clidocuments.cpp LIBS Qt6::Gui)
target_compile_definitions(tst_clidocuments PRIVATE
  ORLITH_SPECIAL_READINGS="${CMAKE_CURRENT_BINARY_DIR}/special_readings.dat"
  ORLITH_CLI_PDF=$<BOOL:${ORLITH_GUI}>)
add_dependencies(tst_clidocuments orlith-cli special_readings orlith_images)
# The calendar file of personal days, read back by python3-icalendar.
orlith_add_readings_fixture(forecast_readings ${CMAKE_CURRENT_SOURCE_DIR}/data/forecast/readings.txt)
orlith_add_test(tst_icalendar SOURCES tst_icalendar.cpp LIBS orlith_documents)
target_compile_definitions(tst_icalendar PRIVATE ORLITH_FORECAST_READINGS="${CMAKE_CURRENT_BINARY_DIR}/forecast_readings.dat")
add_dependencies(tst_icalendar forecast_readings)
if(ORLITH_GUI)
  # The printed month through the reports' PDF path.
  orlith_add_test(tst_monthpage SOURCES tst_monthpage.cpp LIBS orlith_documents_gui)
  target_compile_definitions(tst_monthpage PRIVATE ORLITH_FORECAST_READINGS="${CMAKE_CURRENT_BINARY_DIR}/forecast_readings.dat")
  add_dependencies(tst_monthpage forecast_readings)
endif()
