# The program's pictures: make-images draws them into bin/images/ (with doc/ and doc2/)
# whenever the generator or the celebrity list changes.
#
# The celebrity files are written record by record, so either may be missing for a
# while: the generator then draws neutral cards for their records. The glob is checked
# again on every build, so a file that appears later joins the dependencies by itself.

set(ORLITH_IMAGES_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/images)
set(orlith_celebrity_sources
  ${CMAKE_CURRENT_SOURCE_DIR}/celebrities/celebrities-1.txt
  ${CMAKE_CURRENT_SOURCE_DIR}/celebrities/celebrities-2.txt)
file(GLOB orlith_celebrity_present CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/celebrities/celebrities-*.txt)

set(orlith_image_outputs)
foreach(name
    numer-but.png matr-but.png love-but.png cel-but.png pet-but.png chart-but.png an-but.png fore-but.png studio-but.png
    savebut.png savebuth.png printbut.png printbuth.png resbut.png resbuth.png menubut.png menubuth.png
    infobut.png infobuth.png savebbut.png savebbuth.png openbbut.png openbbuth.png newbbut.png newbbuth.png
    pselbut.png pselbuth.png darr.png darrh.png cbc.png tbar.png tbar2.png todaywidg.png expandwidget.png
    psq.png logoh.png logo.png orlith.png orlith-16.png orlith-32.png orlith-48.png orlith-64.png
    orlith-128.png)
  list(APPEND orlith_image_outputs ${ORLITH_IMAGES_DIR}/${name})
endforeach()
# The window's pictures, the reports' section pictures and the portraits also come at
# twice the pixels for high-density screens.
foreach(name
    savebut printbut resbut menubut infobut savebbut openbbut newbbut)
  list(APPEND orlith_image_outputs ${ORLITH_IMAGES_DIR}/${name}@2x.png ${ORLITH_IMAGES_DIR}/${name}h@2x.png)
endforeach()
foreach(name
    pselbut pselbuth darr darrh cbc tbar tbar2 todaywidg expandwidget psq logoh logo)
  list(APPEND orlith_image_outputs ${ORLITH_IMAGES_DIR}/${name}@2x.png)
endforeach()
foreach(i RANGE 1 37)
  set(padded "0${i}")
  string(LENGTH "${padded}" len)
  math(EXPR start "${len} - 2")
  string(SUBSTRING "${padded}" ${start} 2 padded)
  list(APPEND orlith_image_outputs ${ORLITH_IMAGES_DIR}/doc/res${padded}.png ${ORLITH_IMAGES_DIR}/doc/res${padded}@2x.png)
endforeach()
foreach(i RANGE 0 199)
  set(padded "00${i}")
  string(LENGTH "${padded}" len)
  math(EXPR start "${len} - 3")
  string(SUBSTRING "${padded}" ${start} 3 padded)
  list(APPEND orlith_image_outputs ${ORLITH_IMAGES_DIR}/doc2/${padded}.jpg ${ORLITH_IMAGES_DIR}/doc2/${padded}@2x.jpg)
endforeach()
foreach(i RANGE 1 12)
  list(APPEND orlith_image_outputs ${ORLITH_IMAGES_DIR}/numl${i}.jpg)
endforeach()

add_custom_command(
  OUTPUT ${orlith_image_outputs}
  COMMAND make-images --out ${ORLITH_IMAGES_DIR} --records-per-file 100
          --celebrities ${orlith_celebrity_sources}
  DEPENDS make-images ${orlith_celebrity_present}
  COMMENT "Drawing the program's pictures into bin/images"
  VERBATIM)
add_custom_target(orlith_images ALL DEPENDS ${orlith_image_outputs})
