# The program guide: docs/guide/QVLBasicGuide.md and its images rendered
# into <build>/QVLBasicGuide.pdf with Qt's text layout and PDF writer
# (tools/guide_pdf.cpp), rebuilt when the text or an image changes, and
# installed beside the program's other data.
if(NOT QVL_BUILD_UI)
  return()
endif()
include(GNUInstallDirs)

set(QVL_GUIDE_PAPER "a4" CACHE STRING "Paper of the program guide: a4 or letter")
set(QVL_GUIDE_SOURCE ${PROJECT_SOURCE_DIR}/docs/guide/QVLBasicGuide.md)
set(QVL_GUIDE_PDF ${PROJECT_BINARY_DIR}/QVLBasicGuide.pdf)
file(GLOB QVL_GUIDE_IMAGES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/guide/images/*.png)

add_executable(qvl_guide_pdf ${PROJECT_SOURCE_DIR}/tools/guide_pdf.cpp)
target_link_libraries(qvl_guide_pdf PRIVATE qvl_ui)

add_custom_command(
  OUTPUT ${QVL_GUIDE_PDF}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          $<TARGET_FILE:qvl_guide_pdf> ${QVL_GUIDE_SOURCE} ${QVL_GUIDE_PDF}
          --version ${PROJECT_VERSION} --page ${QVL_GUIDE_PAPER}
  DEPENDS qvl_guide_pdf ${QVL_GUIDE_SOURCE} ${QVL_GUIDE_IMAGES}
  COMMENT "Rendering the program guide"
  VERBATIM)
add_custom_target(qvl_guide ALL DEPENDS ${QVL_GUIDE_PDF})

install(FILES ${QVL_GUIDE_PDF} DESTINATION ${CMAKE_INSTALL_DATADIR}/quorvel-basic)

if(QVL_BUILD_TESTS)
  add_test(NAME qvl_guide_pdf_test
           COMMAND ${PROJECT_SOURCE_DIR}/tests/docs/guide_pdf_test.sh ${QVL_GUIDE_PDF} ${QVL_GUIDE_SOURCE})
endif()
