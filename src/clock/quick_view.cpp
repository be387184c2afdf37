#include "clock/quick_view.h"

#include "store/files.h"

namespace qvl {

namespace quick_view_text {
const char* const InformationText =
    "When Quick View is enabled you can RIGHT CLICK on any card in the "
    "rack to view the employee's current status.       \n"
    "\n"
    "You CANNOT edit the card while Quick View mode.\n";
}  // namespace quick_view_text

namespace {
constexpr const char* kFlagFile = "Inf.txt";
}  // namespace

void QuickViewSwitch::enable() {
    on_ = true;
    folder_.ensureComputerFolder();
    // A flag file that cannot be written only means quick view starts off
    // next time; it is on for this run either way.
    (void)writeFileAtomic(folder_.computerFile(kFlagFile), "");
}

void QuickViewSwitch::disable() {
    on_ = false;
    (void)removeFile(folder_.computerFile(kFlagFile));  // errors ignored: a missing file is the usual case
}

}  // namespace qvl
