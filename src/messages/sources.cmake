# Messages and alerts: the message store, bulletins, birthdays, employee
# alerts, the e-mail notification settings; the message center, the
# message window, the printer window and the panel window with its panels
# (missing card, print choice, default printer, database rebuild, alarms),
# which other folders' windows use too.
target_sources(qvl_core PRIVATE
  messages/birthdays.cpp
  messages/bulletin.cpp
  messages/alarm_editor.cpp
  messages/employee_alerts.cpp
  messages/message_store.cpp
  messages/message_text.cpp
  messages/missing_card.cpp
  messages/mail_password.cpp
  messages/notify_mail.cpp
  messages/notify_settings.cpp
  messages/notify_settings_form.cpp
  messages/smtp_transport.cpp
  messages/alert_print.cpp
  messages/alert_view.cpp
  messages/bulletin_editor.cpp
  messages/clock_mail.cpp
  messages/message_center.cpp
  messages/message_print.cpp
  messages/new_message.cpp
)
# SMTP over libcurl for the e-mail notifications.
find_package(CURL REQUIRED)
target_link_libraries(qvl_core PRIVATE CURL::libcurl)
if(QVL_BUILD_UI)
  target_sources(qvl_ui PRIVATE
    messages/alarms_panel.cpp
    messages/alert_view_window.cpp
    messages/bulletin_ticker.cpp
    messages/bulletin_window.cpp
    messages/default_printer_panel.cpp
    messages/mail_worker.cpp
    messages/message_center_window.cpp
    messages/message_printing.cpp
    messages/message_window.cpp
    messages/missing_card_panel.cpp
    messages/new_message_window.cpp
    messages/notify_settings_window.cpp
    messages/panel_window.cpp
    messages/print_choice_panel.cpp
    messages/printer_window.cpp
    messages/rebuild_panel.cpp
    messages/window_prompter.cpp
  )
endif()
