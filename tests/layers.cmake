# The include order of the folders (tools/check-layers.py): the source tree itself, and a
# small tree of its own with one include of each kind the check must find.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
add_test(NAME check_layers COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/check-layers.py ${PROJECT_SOURCE_DIR})
add_test(NAME check_layers_finds COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/check-layers.py
  ${CMAKE_CURRENT_SOURCE_DIR}/data/layers)
# The engine's allowed include of the numerology report is not among them.
set_tests_properties(check_layers_finds PROPERTIES PASS_REGULAR_EXPRESSION
  "^app/core/calculationflow.cpp:2: includes app/zonum.h: app/ sits above app/core/
app/core/calculationflow.cpp:3: includes \\.\\./panels/panelfill.h: name headers from the source root
chart/chartnumerology.cpp:2: includes documents/printdocument.h: documents/ sits beside chart/
engine/numerology.cpp:4: includes special/petreport.h: special/ sits above engine/
check-layers: 4 includes run against the layer order
$")
set_tests_properties(check_layers check_layers_finds PROPERTIES LABELS unit)
