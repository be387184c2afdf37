/*
 * Reads and writes the shared card creation record. One layout template maps every field to its
 * byte offset and serves both fromBytes and toBytes, so reading and writing use the same offsets.
 * After a read, every value is brought into the range the window can show. When the record cannot
 * be read, the three default holidays are used. Writing makes the file writable and then replaces
 * it atomically.
 */
#include "cards/card_settings.h"

#include <algorithm>

#include "store/files.h"
#include "store/record_layout.h"

namespace qvl {

using Rule = CardSettingNumber::Rule;

// List positions are stored rather than days. period1Begins 0..25 covers the 1st..26th, and
// monthBegins 0..30 covers the 1st..31st.
const std::array<CardSettingNumber, 14> kCardSettingNumbers = {{
    {"kind", &CardCreationSettings::kind, 0, kPayPeriodKinds - 1, Rule::ElseZero},
    {"rounding", &CardCreationSettings::rounding, 0, 3, Rule::Nearest},
    {"fraction", &CardCreationSettings::fraction, 0, 3, Rule::Nearest},
    {"paidBreaks", &CardCreationSettings::paidBreaks, 0, 1, Rule::Nearest},
    {"breakAllowance", &CardCreationSettings::breakAllowance, 1, 18, Rule::Nearest},
    {"carryOver", &CardCreationSettings::carryOver, 0, 1, Rule::Nearest},
    {"shiftAdjust", &CardCreationSettings::shiftAdjust, 0, 1, Rule::Nearest},
    {"shiftAdjustAmount", &CardCreationSettings::shiftAdjustAmount, 1, 24, Rule::Nearest},
    {"period1Begins", &CardCreationSettings::period1Begins, 0, 25, Rule::Nearest},
    {"period2Begins", &CardCreationSettings::period2Begins, 0, 10, Rule::Nearest},
    {"monthBegins", &CardCreationSettings::monthBegins, 0, 30, Rule::Nearest},
    {"shiftThreshold", &CardCreationSettings::shiftThreshold, 1, 12, Rule::Nearest},
    {"shiftDirection", &CardCreationSettings::shiftDirection, 0, 1, Rule::Nearest},
    {"autoCreateMissing", &CardCreationSettings::autoCreateMissing, 0, kAutoCreateOn, Rule::Mark},
}};
// The field pointer is null because clampValues applies these two rules to each holiday's members
// directly.
const CardSettingNumber kHolidayChecked{"checked", nullptr, 0, 1, Rule::Nearest};
const CardSettingNumber kHolidayExemption{"exempt", nullptr, 0, kHolidayExempt, Rule::Mark};

// Under Nearest, breakAllowance 25 becomes 18 and 0 becomes 1. The other rules return 0 for any
// value they do not allow.
int16_t CardSettingNumber::allowed(int16_t v) const {
    if (allows(v)) return v;
    if (rule != Rule::Nearest) return 0;
    return std::clamp(v, lo, hi);
}

namespace {

// The record's fields at their offsets; one function reads and writes.
// Bytes 700..701 and 714..875 belong to no field and stay as read.
template <class R, class IO>
void cardSettingsLayout(R& r, const IO& io) {
    // Names and texts each fill their own block. Names take 19 × 12 bytes from 0, so the texts
    // start at 228, and 19 × 22 bytes of texts end at 646, where kind starts. Exemptions are
    // stored weekday by weekday. Weekday w of holiday h sits at 876 + 2*(h + 19*w), so Monday of
    // holiday 2 is at 918. Holiday 18's Saturday ends exactly at byte 1142.
    for (size_t h = 0; h < kHolidayEntries; ++h) {
        io.text(0 + h * kHolidayNameWidth, kHolidayNameWidth, r.holidays[h].name);
        io.text(228 + h * kHolidayTextWidth, kHolidayTextWidth, r.holidays[h].text);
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

// Every value as the window can show it (see CardSettingNumber).
void clampValues(CardCreationSettings& s) {
    // The settings are clamped in memory only. The file keeps its stored values until the next
    // write.
    for (const CardSettingNumber& n : kCardSettingNumbers) s.*n.field = n.allowed(s.*n.field);
    for (HolidayEntry& h : s.holidays) {
        h.checked = kHolidayChecked.allowed(h.checked);
        for (int16_t& e : h.exempt) e = kHolidayExemption.allowed(e);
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
    // raw is given a full record of these values, as a record read from the file would have.
    s.raw = s.toBytes();
    return s;
}

CardCreationSettings CardCreationSettings::fromBytes(std::string_view bytes) {
    auto s = recordFromBytes<CardCreationSettings>(bytes, kCardCreationLength,
                                                   [](auto& rec, const auto& io) { cardSettingsLayout(rec, io); });
    // Only reading clamps. toBytes writes the fields as they stand.
    clampValues(s);
    return s;
}

std::string CardCreationSettings::toBytes() const {
    return recordToBytes(*this, kCardCreationLength, [](const auto& rec, const auto& io) { cardSettingsLayout(rec, io); });
}

CardCreationSettings readCardCreationSettings(const ProgramFolder& folder) {
    const auto rec = readRecord(folder.path(names::CardCreation), kCardCreationLength, 1);
    // A record that cannot be read is not an error: the caller gets the defaults.
    if (!rec) return CardCreationSettings::defaults();
    return CardCreationSettings::fromBytes(*rec);
}

int writeCardCreationSettings(const ProgramFolder& folder, const CardCreationSettings& s) {
    const std::string path = folder.path(names::CardCreation);
    // The attributes are reset first so that a read-only file does not make the replace fail. The
    // result of writeFileAtomic is returned unchanged.
    ResetFileAttributes(path);
    return writeFileAtomic(path, s.toBytes());
}

}  // namespace qvl
