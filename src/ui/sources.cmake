# Window pieces several subsystems share: the program's look and the text
# boxes whose text is stored one byte a character.
if(QVL_BUILD_UI)
  target_sources(qvl_ui PRIVATE ui/look.cpp ui/typed_text.cpp)
endif()
