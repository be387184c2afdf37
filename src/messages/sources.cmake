# Messages and alerts: employee alerts, the e-mail notification settings,
# the message window and the panel window with its missing-card panel.
target_sources(qvl_core PRIVATE
  messages/employee_alerts.cpp
  messages/missing_card.cpp
  messages/notify_settings.cpp
)
if(QVL_BUILD_UI)
  target_sources(qvl_ui PRIVATE
    messages/message_window.cpp
    messages/missing_card_panel.cpp
    messages/panel_window.cpp
    messages/window_prompter.cpp
  )
endif()
