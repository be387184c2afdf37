# The programs: QVLBasic (installed under two names: the name decides the
# role) and the station security level tool.
if(QVL_BUILD_UI)
  add_executable(qvlstation app/station_tool.cpp)
  target_link_libraries(qvlstation PRIVATE qvl_platform)

  add_executable(QVLBasic app/main.cpp)
  target_link_libraries(QVLBasic PRIVATE qvl_ui)
  add_custom_command(TARGET QVLBasic POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E create_symlink QVLBasic QVLBWS
    WORKING_DIRECTORY $<TARGET_FILE_DIR:QVLBasic>)
  install(TARGETS QVLBasic qvlstation RUNTIME DESTINATION bin)
  install(CODE "execute_process(COMMAND ${CMAKE_COMMAND} -E create_symlink QVLBasic \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/QVLBWS)")
endif()
