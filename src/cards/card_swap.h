// Replacing cards of one card folder by others in a way that an
// interruption can neither double nor lose a day: card creation moving the
// days of existing cards into a new card and the pieces left over.
//
// The new cards are first written under hidden names (".NAME.incoming"),
// then a journal (".cardswap.NAME.journal") names every card going and coming and is
// flushed; then the old cards take hidden names (".NAME.outgoing"), the new
// ones their own names, the old ones go and the journal last. A day is
// never on two visible cards. A swap stopped after its journal is finished
// by `finishCardSwaps` (what `qvl check --repair` runs); one stopped before
// it changed nothing visible, and its staged files are removed.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "store/card.h"

namespace qvl {

struct CardSwap {
    std::vector<std::string> outgoing;                    // names of the cards that go
    std::vector<std::pair<std::string, Card>> incoming;   // names and contents of the cards that come
};

// Carries out `swap` in the card folder `folder` (whose outgoing cards the
// caller holds locked). Returns 0 or an errno: before the journal nothing
// visible changed and the staged files are gone again; after it the swap
// is left for `finishCardSwaps` to finish.
[[nodiscard]] int swapCards(const std::string& folder, CardSwap& swap);

// What interrupted swaps left in `folder`: one line each (file names), for
// the check; empty when there is none.
std::vector<std::string> unfinishedCardSwaps(const std::string& folder);

// Finishes every swap an interruption left in `folder` (or removes the
// staged cards of one that never reached its journal). One line for each
// thing done; `failed` gets what could not be done.
std::vector<std::string> finishCardSwaps(const std::string& folder, std::vector<std::string>& failed);

}  // namespace qvl
