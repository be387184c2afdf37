// "AC.dat": the shared table of clock-in stamps, one record per employee
// slot, read whole and written one record at a time so that stations
// stamping different employees at the same moment keep each other's. The
// table is created once, whole, by whichever station needs it first.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/employee.h"
#include "store/program_folder.h"

namespace qvl {

inline constexpr size_t kAutoClockRecordLength = 447;

// Record n belongs to employee slot n.
struct AutoClockRecord {
    int32_t InStamp = 0;     // first IN of the day: 9hhmmMMDD, or 0
    int32_t LaterStamp = 0;  // a later IN (9hhmmMMDD), an OUT (8hhmmMMDD), or 0
    int16_t InSlot = 0;      // card slot of the latest IN
    std::string CardPath;    // the card that holds the IN, see stampCardPath
    std::string raw;

    AutoClockRecord();
    static AutoClockRecord fromBytes(std::string_view bytes);
    std::string toBytes() const;
};

using AutoClockTable = std::array<AutoClockRecord, kEmployeeSlots + 1>;

// The card path a stamp keeps: relative to the program folder,
// "QVLCards/<folder>/<file>", so that a station that reaches the folder by
// another path, or a folder moved or restored elsewhere, still finds the
// card. An absolute path (a station's own, or what an older table holds,
// with "/" or "\\" between names) is taken from its "QVLCards" part on. ""
// when the path does not name a card in the program's card folders.
std::string stampCardPath(std::string_view cardPath);
// The card a stamp names, as a path on this station; nothing when it names
// none.
std::optional<std::string> stampedCard(const ProgramFolder& folder, const AutoClockRecord& r);

// All 200 records (index = slot); a missing file reads as cleared records.
AutoClockTable readAutoClockTable(const ProgramFolder& folder);
// Writes one employee's record in place, so that stations saving other
// employees' stamps at the same moment keep theirs. A missing table is
// first created whole and exclusively (a station that finds it created
// meanwhile writes only its record); a short one is lengthened. Returns 0
// or an errno.
[[nodiscard]] int writeAutoClockRecord(const ProgramFolder& folder, int slot, const AutoClockRecord& r);

}  // namespace qvl
