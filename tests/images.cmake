# Checks the pictures of bin/images/ drawn by the orlith_images target, and runs the
# generator itself for the repeatability and record-mapping checks.
orlith_add_test(tst_images SOURCES tst_images.cpp LIBS Qt6::Gui)
add_dependencies(tst_images orlith_images make-images)
