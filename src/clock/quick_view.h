// Quick view of this computer: switched on and off from the rack's quick
// view menu and remembered in the computer folder's "Inf.txt".
#pragma once

#include "store/program_folder.h"

namespace qvl {

class QuickViewSwitch {
public:
    // `on` is the station's quick view flag, read at start-up.
    QuickViewSwitch(const ProgramFolder& folder, bool& on) : folder_(folder), on_(on) {}

    bool on() const { return on_; }
    // Which menu entries can be chosen.
    bool canEnable() const { return !on_; }
    bool canDisable() const { return on_; }
    // After the password was given: on, and "Inf.txt" created empty.
    void enable();
    // Off, and "Inf.txt" deleted.
    void disable();

private:
    const ProgramFolder& folder_;
    bool& on_;
};

namespace quick_view_text {
inline constexpr const char* MenuTitle = "QuickView";
inline constexpr const char* Button = "Quick View";
inline constexpr const char* Enable = "Enable Quick View";
inline constexpr const char* Disable = "Disable Quick View";
inline constexpr const char* Information = "Information";
inline constexpr const char* InformationTitle = "Card Quick View";
extern const char* const InformationText;
}  // namespace quick_view_text

}  // namespace qvl
