#include "store/auto_clock_table.h"

#include <algorithm>
#include <cerrno>

#include "store/files.h"
#include "store/record_layout.h"

namespace qvl {

namespace {

template <class R, class IO>
void autoClockLayout(R& r, const IO& io) {
    io.i32(0, r.InStamp);
    io.i32(4, r.LaterStamp);
    io.i16(16, r.InSlot);
    io.text(18, 255, r.CardPath);
}

}  // namespace

AutoClockRecord::AutoClockRecord() : raw(kAutoClockRecordLength, '\0') {
    std::fill(raw.begin() + 273, raw.begin() + 373, ' ');
    std::fill(raw.begin() + 18, raw.begin() + 273, ' ');
}

AutoClockRecord AutoClockRecord::fromBytes(std::string_view bytes) {
    return recordFromBytes<AutoClockRecord>(bytes, kAutoClockRecordLength, [](auto& rec, const auto& io) { autoClockLayout(rec, io); });
}

std::string AutoClockRecord::toBytes() const {
    return recordToBytes(*this, kAutoClockRecordLength, [](const auto& rec, const auto& io) { autoClockLayout(rec, io); });
}

AutoClockTable readAutoClockTable(const ProgramFolder& folder) {
    AutoClockTable t;
    const auto bytes = readWholeFile(folder.path(names::AutoClockOut));
    if (!bytes) return t;
    for (int n = 1; n <= kEmployeeSlots; ++n) {
        const size_t off = static_cast<size_t>(n - 1) * kAutoClockRecordLength;
        if (off + kAutoClockRecordLength > bytes->size()) break;
        t[static_cast<size_t>(n)] = AutoClockRecord::fromBytes(std::string_view(*bytes).substr(off, kAutoClockRecordLength));
    }
    return t;
}

int writeAutoClockRecord(const ProgramFolder& folder, int slot, const AutoClockRecord& r) {
    if (slot < 1 || slot > kEmployeeSlots) return EINVAL;
    const std::string path = folder.path(names::AutoClockOut);
    // A new table gets all 200 records at once, so that it always has its length.
    if (fileSize(path).value_or(0) < static_cast<int64_t>(kEmployeeSlots * kAutoClockRecordLength)) {
        AutoClockTable t = readAutoClockTable(folder);
        t[static_cast<size_t>(slot)] = r;
        std::string out;
        for (int n = 1; n <= kEmployeeSlots; ++n) out += t[static_cast<size_t>(n)].toBytes();
        return writeFileAtomic(path, out);
    }
    return writeRecordInPlace(path, kAutoClockRecordLength, slot, r.toBytes());
}

}  // namespace qvl
