# Window pieces several subsystems share: the program's look.
if(QVL_BUILD_UI)
  target_sources(qvl_ui PRIVATE ui/look.cpp)
endif()
