# Tests of messages and alerts: employee alerts and the notification
# settings record in core; the message window, the panel window's message
# panel and the password prompt driven on the offscreen platform.
target_sources(qvl_core_tests PRIVATE
  messages/bulletin_birthday_test.cpp
  messages/alarm_editor_test.cpp
  messages/employee_alerts_test.cpp
  messages/mail_password_test.cpp
  messages/message_print_test.cpp
  messages/message_store_test.cpp
  messages/missing_card_test.cpp
  messages/notify_mail_test.cpp
  messages/notify_settings_test.cpp
)
if(QVL_BUILD_UI)
  qvl_add_window_test(qvl_message_windows_tests messages/message_windows_test.cpp)
  qvl_add_window_test(qvl_alarms_panel_tests messages/alarms_panel_test.cpp support/temp_folder.cpp)
endif()
if(QVL_BUILD_UI)
  qvl_add_window_test(qvl_notify_settings_window_tests messages/notify_settings_window_test.cpp)
endif()
if(QVL_BUILD_UI)
  qvl_add_window_test(qvl_message_center_windows_tests messages/message_center_windows_test.cpp)
endif()
