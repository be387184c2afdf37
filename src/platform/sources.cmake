# Operating system services with Qt and Linux: files the program brings,
# the settings store, printers (CUPS or a PDF file), sounds, time synchronisation.
if(QVL_BUILD_UI)
  target_sources(qvl_platform PRIVATE
    platform/desktop_mail.cpp
    platform/document_viewer.cpp
    platform/program_files.cpp
    platform/qt_print_service.cpp
    platform/qt_settings_store.cpp
    platform/sound_player.cpp
    platform/time_sync_client.cpp
  )
endif()
