#include "cards/card_settings.h"

#include <algorithm>

#include "store/files.h"
#include "store/record_layout.h"

namespace qvl {

namespace {

constexpr size_t kNameWidth = 12;
constexpr size_t kTextWidth = 22;

// The record's fields at their offsets; one function reads and writes.
// Bytes 700..701 and 714..875 belong to no field and stay as read.
template <class R, class IO>
void cardSettingsLayout(R& r, const IO& io) {
    for (size_t h = 0; h < kHolidayEntries; ++h) {
        io.text(0 + h * kNameWidth, kNameWidth, r.holidays[h].name);
        io.text(228 + h * kTextWidth, kTextWidth, r.holidays[h].text);
        io.i16(662 + 2 * h, r.holidays[h].checked);
        for (size_t w = 0; w < 7; ++w) io.i16(876 + 2 * (h + kHolidayEntries * w), r.holidays[h].exempt[w]);
    }
    io.i16(646, r.kind);
    io.i16(648, r.rounding);
    io.i16(650, r.fraction);
    io.i16(652, r.paidBreaks);
    io.i16(654, r.breakAllowance);
    io.i16(656, r.carryOver);
    io.i16(658, r.shiftAdjust);
    io.i16(660, r.shiftAdjustAmount);
    io.i16(702, r.period1Begins);
    io.i16(704, r.period2Begins);
    io.i16(706, r.monthBegins);
    io.i16(708, r.shiftThreshold);
    io.i16(710, r.shiftDirection);
    io.i16(712, r.autoCreateMissing);
}

void clampTo(int16_t& v, int lo, int hi) { v = static_cast<int16_t>(std::clamp<int>(v, lo, hi)); }

// A two-valued mark: the given value or 0.
void markOrZero(int16_t& v, int16_t mark) {
    if (v != mark) v = 0;
}

// Every value as the window can show it: the nearest allowed one, and an
// unknown pay period kind as "1 Week".
void clampValues(CardCreationSettings& s) {
    if (s.kind < 0 || s.kind >= kPayPeriodKinds) s.kind = 0;
    clampTo(s.rounding, 0, 3);
    clampTo(s.fraction, 0, 3);
    clampTo(s.paidBreaks, 0, 1);
    clampTo(s.breakAllowance, 1, 18);
    clampTo(s.carryOver, 0, 1);
    clampTo(s.shiftAdjust, 0, 1);
    clampTo(s.shiftAdjustAmount, 1, 24);
    clampTo(s.period1Begins, 0, 25);
    clampTo(s.period2Begins, 0, 10);
    clampTo(s.monthBegins, 0, 30);
    clampTo(s.shiftThreshold, 1, 12);
    clampTo(s.shiftDirection, 0, 1);
    markOrZero(s.autoCreateMissing, kAutoCreateOn);
    for (HolidayEntry& h : s.holidays) {
        clampTo(h.checked, 0, 1);
        for (int16_t& e : h.exempt) markOrZero(e, kHolidayExempt);
    }
}

}  // namespace

CardCreationSettings CardCreationSettings::defaults() {
    CardCreationSettings s;
    s.holidays[0].name = "New Years";
    s.holidays[0].text = "01/01  -  8 Hrs.";
    s.holidays[1].name = "Christmas";
    s.holidays[1].text = "12/25  -  8 Hrs.";
    s.holidays[2].name = "4th Of July";
    s.holidays[2].text = "07/04  -  8 Hrs.";
    s.raw = s.toBytes();
    return s;
}

CardCreationSettings CardCreationSettings::fromBytes(std::string_view bytes) {
    auto s = recordFromBytes<CardCreationSettings>(bytes, kCardCreationLength,
                                                   [](auto& rec, const auto& io) { cardSettingsLayout(rec, io); });
    clampValues(s);
    return s;
}

std::string CardCreationSettings::toBytes() const {
    return recordToBytes(*this, kCardCreationLength, [](const auto& rec, const auto& io) { cardSettingsLayout(rec, io); });
}

CardCreationSettings readCardCreationSettings(const ProgramFolder& folder) {
    const auto rec = readRecord(folder.path(names::CardCreation), kCardCreationLength, 1);
    if (!rec) return CardCreationSettings::defaults();
    return CardCreationSettings::fromBytes(*rec);
}

int writeCardCreationSettings(const ProgramFolder& folder, const CardCreationSettings& s) {
    const std::string path = folder.path(names::CardCreation);
    ResetFileAttributes(path);
    return writeFileAtomic(path, s.toBytes());
}

}  // namespace qvl
