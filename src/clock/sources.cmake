# Sources of the clock subsystem's rack, PIN window and card display.
# Core files go into qvl_core; windows into qvl_ui, only when it is built.
# The PIN window's decisions, and the window.
target_sources(qvl_core PRIVATE clock/pin_check.cpp)
if(QVL_BUILD_UI)
  target_sources(qvl_ui PRIVATE clock/pin_window.cpp)
endif()
# The card display: the card view in core, the paper card window.
target_sources(qvl_core PRIVATE clock/card_view.cpp)
if(QVL_BUILD_UI)
  target_sources(qvl_ui PRIVATE clock/card_display.cpp)
endif()
