# Sources of the clock subsystem's rack, PIN window and card display.
# Core files go into qvl_core; windows into qvl_ui, only when it is built.
