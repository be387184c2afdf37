# The message window, the panel window's message panel and the password
# prompt, driven on the offscreen platform.
qvl_add_window_test(qvl_message_windows_tests ui/message_windows_test.cpp)
