// The employee's "Print" on the clock ribbon: which cards its menu offers
// (the open card and its earlier cards) and what the station's
// "Employee Time Card Printing" setting allows.
#pragma once

#include <string>
#include <vector>

#include "store/neighbour_cards.h"
#include "store/settings.h"

namespace qvl {

struct CardPrintEntry {
    std::string caption;  // "Print -> " + the card's period + " Time Card"
    std::string path;
    bool openCard = false;  // the card open on the clock (printed as held in memory)
};

// The open card, then its earlier cards newest first: six entries at most.
std::vector<CardPrintEntry> cardPrintMenu(const std::string& openPath, const NeighbourCards& neighbours);

// "1000": employees may not print their cards.
bool employeePrintingAllowed(const Settings& settings);
// "0005": the back of the card is printed too ("Include Back of Card").
bool employeeBackIncluded(const Settings& settings);

inline constexpr size_t kCardPrintMenuEntries = 6;

}  // namespace qvl
