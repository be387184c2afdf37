// Moving the times of an existing card on the dates a new card also has
// into the new card, and cutting what is left of the existing card into
// pieces, all in memory; card_creation.h's transferTimes and the creation
// run write the result.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "store/card.h"
#include "store/format.h"

namespace qvl {

// A card to be written: a piece of an existing card.
struct CardPiece {
    std::string path;
    Card card;
};

// Takes the days of `existing` (read from `existingPath`) whose date text
// `card` also has: their time and compensation slots, miles, tips and notes
// go into the record of `card` with the same project name (trimmed, any
// case). A project of `existing` with something on a taken day that `card`
// lacks is added to `card`, so nothing taken is dropped. Returns the pieces
// of the days not taken (each run of days one card, named "<first> -
// <last>.crd" beside the existing card); nothing when `card` has no room
// for another project (then `card` is unchanged).
std::optional<std::vector<CardPiece>> takeTimes(const Card& existing, const std::string& existingPath, Card& card,
                                                const DateFormats& f);

// Writes the pieces, all or none: a piece never replaces another file, and
// when one cannot be written those written before are removed. Their paths
// are added to `written`. False when nothing was left written.
[[nodiscard]] bool writePieces(std::vector<CardPiece>& pieces, std::vector<std::string>& written);

}  // namespace qvl
