# The message window, the panel window, the password prompt and the window
# pieces they share.
target_sources(qvl_ui PRIVATE
  admin/password_prompt.cpp
  messages/message_window.cpp
  messages/panel_window.cpp
  ui/look.cpp
  ui/window_prompter.cpp
)
