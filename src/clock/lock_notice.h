// What the clock says when no file lock works in the program folder: cards
// are not opened there, since two stations could change one card at once.
#pragma once

namespace qvl::lock_text {

inline constexpr const char* NoLocksTitle = "Time Cards Cannot Be Locked";
inline constexpr const char* NoLocks =
    "Time cards cannot be opened: the program folder does not keep file locks,\n"
    "so two stations could change the same card at the same time.\n"
    "\n"
    "Check how the program folder is mounted on this computer: a CIFS (Windows)\n"
    "share must be mounted without the \"nobrl\" option, an NFS share with NFS\n"
    "version 4. Run \"qvl check\" in the program folder to test the locks, then\n"
    "start the clock again.";

}  // namespace qvl::lock_text
