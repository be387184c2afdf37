# Operating system services with Qt and Linux.
if(QVL_BUILD_UI)
  target_sources(qvl_platform PRIVATE
    platform/program_files.cpp
    platform/qt_settings_store.cpp
    platform/sound_player.cpp
    platform/time_sync_client.cpp
  )
endif()
