# The program's icon for the desktop's icon theme, drawn at build time from
# the same code the clock window draws it with, in the sizes desktops use.
if(QVL_BUILD_UI)
  add_executable(qvl_icons ${CMAKE_CURRENT_LIST_DIR}/icons.cpp)
  target_link_libraries(qvl_icons PRIVATE qvl_ui)

  set(QVL_ICON_SIZES 16 22 24 32 48 64 128 256)
  set(QVL_ICON_DIR ${PROJECT_BINARY_DIR}/icons/hicolor)
  set(icon_files)
  foreach(size IN LISTS QVL_ICON_SIZES)
    list(APPEND icon_files ${QVL_ICON_DIR}/${size}x${size}/apps/quorvel-basic.png)
  endforeach()
  add_custom_command(OUTPUT ${icon_files}
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:qvl_icons> ${QVL_ICON_DIR} ${QVL_ICON_SIZES}
    DEPENDS qvl_icons
    COMMENT "Drawing the program icon"
    VERBATIM)
  add_custom_target(qvl_icon_files ALL DEPENDS ${icon_files})

  install(DIRECTORY ${QVL_ICON_DIR} DESTINATION share/icons)
  install(FILES ${QVL_ICON_DIR}/256x256/apps/quorvel-basic.png DESTINATION share/pixmaps)
endif()
