# The chart renderer and `orlith-cli chart`. Both read the layout pictures that
# make-images draws into bin/images/.
orlith_add_test(tst_chart SOURCES tst_chart.cpp LIBS orlith_chart)
add_dependencies(tst_chart orlith_images)
orlith_add_test(tst_chartcli SOURCES tst_chartcli.cpp LIBS Qt6::Gui)
add_dependencies(tst_chartcli orlith-cli orlith_images)
