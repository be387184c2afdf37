/*
 * Builds the employee's Print menu from the open card's path and its earlier cards, and reads the
 * station's nepa setting.
 */
#include "reports/card_print_menu.h"

namespace qvl {

namespace {

// The card's period as its file name gives it: the name without ".Crd".
std::string period(const std::string& path) {
    const size_t slash = path.rfind('/');
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // Drops the last four characters, the ".Crd"; a name of four or fewer stays whole.
    if (name.size() > 4) name.resize(name.size() - 4);
    return name;
}

CardPrintEntry entry(const std::string& path, bool open) {
    return {"Print -> " + period(path) + " Time Card", path, open};
}

}  // namespace

std::vector<CardPrintEntry> cardPrintMenu(const std::string& openPath, const NeighbourCards& neighbours) {
    std::vector<CardPrintEntry> out{entry(openPath, true)};
    for (const LoadedCard& c : neighbours.earlier) {
        // The open card's entry counts, so at most five earlier cards follow.
        if (out.size() >= kCardPrintMenuEntries) break;
        out.push_back(entry(c.path, false));
    }
    return out;
}

bool employeePrintingAllowed(const Settings& settings) { return settings.nepa != "1000"; }

bool employeeBackIncluded(const Settings& settings) { return settings.nepa == "0005"; }

}  // namespace qvl
