# The message window, the panel window's message panel and the password
# prompt, driven on the offscreen platform.
add_executable(qvl_message_windows_tests ui/message_windows_test.cpp)
target_include_directories(qvl_message_windows_tests PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(qvl_message_windows_tests PRIVATE qvl_ui Qt6::Test)
add_test(NAME qvl_message_windows_tests COMMAND qvl_message_windows_tests)
set_tests_properties(qvl_message_windows_tests PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
