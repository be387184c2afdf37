# Window pieces several subsystems share: the program's look and the text
# boxes whose text is stored one byte a character, and the arrow stepper.
if(QVL_BUILD_UI)
  target_sources(qvl_ui PRIVATE ui/look.cpp ui/stepper.cpp ui/typed_text.cpp)
endif()
