/*
 * Reads and writes the station's settings in three forms: a keyed text store for per-user values,
 * fixed-width records shared in the program folder, and flag files whose presence alone is the
 * setting. loadSettings turns store values into a Settings. The host takes NTS, NEPA and PinChange
 * from its own store, while a workstation takes them from the broadcast files that
 * writeBroadcastFiles publishes and readBroadcastFlags reads back. Each record reader and writer
 * must agree on every offset and length.
 */
#include "store/settings.h"

#include <fcntl.h>
#include <unistd.h>

#include "store/files.h"
#include "store/text.h"

namespace qvl {

// A stored empty string is returned as is; the fallback applies only when read finds no value.
std::string SettingsStore::get(std::string_view section, std::string_view key, std::string_view fallback) const {
    if (auto v = read(section, key)) return *v;
    return std::string(fallback);
}

namespace {
// Builds the map key, for example section "Setup" and key "Sound" give "Setup/Sound".
std::string joinKey(std::string_view section, std::string_view key) {
    return std::string(section) + "/" + std::string(key);
}

// Any text holding "1000" anywhere, in any case, gives "1000", so " 1000  " gives "1000" but
// "0100" gives "0000".
std::string flagValue(std::string_view text) { return icontains(text, "1000") ? "1000" : "0000"; }
}  // namespace

// Yields nullopt only for a key never written or since removed.
std::optional<std::string> MemorySettingsStore::read(std::string_view section, std::string_view key) const {
    const auto it = values.find(joinKey(section, key));
    if (it == values.end()) return std::nullopt;
    return it->second;
}

void MemorySettingsStore::write(std::string_view section, std::string_view key, std::string_view value) {
    // Replaces any earlier value under the same section and key.
    values[joinKey(section, key)] = std::string(value);
}

void MemorySettingsStore::remove(std::string_view section, std::string_view key) {
    // Removing a key that is absent leaves the map unchanged.
    values.erase(joinKey(section, key));
}

Settings loadSettings(const SettingsStore& st, const ProgramFolder& folder, bool host, char localeDateOrder) {
    Settings s;
    auto get = [&](const char* key, const char* fallback) { return st.get(keys::Setup, key, fallback); };
    // Only a value that trims to "False" in any case turns sound off, so a blank or unknown value
    // keeps it on.
    s.sound = !iequals(trim(get(keys::Sound, "True")), "False");
    s.minimize = get(keys::Minimize, "0");
    s.companyName = get(keys::CompanyName, "");
    // The label is cut to 15 characters and the currency to 5.
    s.empIdLabel = get(keys::EmpId, "Soc. Sec. #").substr(0, 15);
    s.currency = get(keys::Currency, "$").substr(0, 5);
    // Only a trimmed "1" selects format 1; every other value gives 0.
    s.hrFormat = trim(get(keys::HrFormat, "0")) == "1" ? 1 : 0;
    s.timeFormat = trim(get(keys::TimeFormat, "0")) == "1" ? 1 : 0;
    s.aClose = get(keys::AClose, "1");
    s.start = get(keys::Start, "");
    s.security = get(keys::Security, "");
    s.printer = get(keys::Printer, "");

    const std::string order = trim(get(keys::DateOrder, ""));
    char code = localeDateOrder;
    // A stored "2" wins over any locale order; a blank setting with localeDateOrder '3' keeps '3'.
    if (order == "1" || order == "2" || order == "3") code = order[0];
    // Any other locale code, such as 0, falls back to order '1'.
    if (code != '2' && code != '3') code = '1';
    s.dates = DateFormats::forCode(code);

    if (host) {
        s.nts = get(keys::NTS, "0000");
        s.nepa = get(keys::NEPA, "0000");
        s.pinChange = get(keys::PinChange, "0000");
        // On the host, 24-hour display follows its own TimeFormat setting.
        s.twentyFourHour = s.timeFormat == 1;
    } else {
        // A workstation ignores its own NTS, NEPA and PinChange keys and uses what the host
        // published.
        const BroadcastFlags b = readBroadcastFlags(folder, s.dates);
        s.nts = b.nts;
        s.nepa = b.nepa;
        s.pinChange = b.pinChange;
        s.twentyFourHour = twentyFourHourFlag(folder);
    }
    return s;
}

std::string noCarryOverKey(std::string_view caption) {
    const size_t comma = caption.find(',');
    return trim(caption.substr(0, comma));
}

bool noCarryOver(const SettingsStore& st, std::string_view caption) {
    return iequals(trim(st.get(keys::NoCo, noCarryOverKey(caption), "False")), "True");
}

void setNoCarryOver(SettingsStore& st, std::string_view caption, bool noQuestion) {
    st.write(keys::NoCo, noCarryOverKey(caption), noQuestion ? "True" : "False");
}

// ---- ProgSet.rsc -------------------------------------------------------

std::optional<ProgramDefaults> readProgramDefaults(const ProgramFolder& folder) {
    // The record has 123 bytes: company at 0 (80), currency at 80 (20), label at 100 (20), then
    // one character each for hrFormat, timeFormat and aClose at 120, 121 and 122.
    const auto rec = readRecord(folder.path(names::ProgramDefaults), kProgramDefaultsLength, 1);
    if (!rec) return std::nullopt;
    ProgramDefaults d;
    d.companyName = getText(*rec, 0, 80);
    d.currency = getText(*rec, 80, 20);
    d.empIdLabel = getText(*rec, 100, 20);
    d.hrFormat = (*rec)[120];
    d.timeFormat = (*rec)[121];
    d.aClose = (*rec)[122];
    return d;
}

int writeProgramDefaults(const ProgramFolder& folder, const ProgramDefaults& d) {
    // Starts from blanks so every unused byte of a field is a space.
    std::string rec(kProgramDefaultsLength, ' ');
    putText(rec, 0, 80, d.companyName);
    putText(rec, 80, 20, d.currency);
    putText(rec, 100, 20, d.empIdLabel);
    rec[120] = d.hrFormat;
    rec[121] = d.timeFormat;
    rec[122] = d.aClose;
    return writeFileAtomic(folder.path(names::ProgramDefaults), rec);
}

// ---- labels.dat --------------------------------------------------------

std::string Labels::leaveName(int kind) const {
    // Kinds 1 to 3 read texts[1] to texts[3], which are texts 2 to 4 of the file.
    static const char* const defaults[] = {"Sick Time", "Vacation Time", "Personal Time"};
    if (kind < 1 || kind > 3) return {};
    const std::string t = trim(texts[static_cast<size_t>(kind)]);
    return t.empty() ? defaults[kind - 1] : t;
}

void Labels::setLeaveName(int kind, std::string_view name) {
    // Kinds outside 1 to 3 are ignored, and longer names are cut to 80 characters.
    if (kind >= 1 && kind <= 3) texts[static_cast<size_t>(kind)] = std::string(name.substr(0, 80));
}

Labels readLabels(const ProgramFolder& folder) {
    Labels l;
    // A missing or unreadable file leaves 2160 blanks, so all 27 texts read as blank.
    l.raw.assign(kLabelsLength, ' ');
    if (auto rec = readRecord(folder.path(names::Labels), kLabelsLength, 1)) l.raw = *rec;
    for (size_t i = 0; i < l.texts.size(); ++i) l.texts[i] = getText(l.raw, i * 80, 80);
    return l;
}

int writeLabels(const ProgramFolder& folder, const Labels& l) {
    std::string rec = l.raw;
    // Pads or cuts the record to 2160 bytes (27 texts of 80).
    rec.resize(kLabelsLength, ' ');
    for (size_t i = 0; i < l.texts.size(); ++i)
        if (getText(rec, i * 80, 80) != l.texts[i]) putText(rec, i * 80, 80, l.texts[i]);
    return writeFileAtomic(folder.path(names::Labels), rec);
}

// ---- Broadcast files ---------------------------------------------------

std::optional<BroadcastRecord> readBroadcast(const ProgramFolder& folder, const char* name) {
    const auto rec = readRecord(folder.path(name), kBroadcastLength, 1);
    if (!rec) return std::nullopt;
    BroadcastRecord r;
    // Texts sit at offsets 0, 40, 80 and 120.
    for (size_t i = 0; i < 4; ++i) r[i] = getText(*rec, i * 40, 40);
    return r;
}

int writeBroadcast(const ProgramFolder& folder, const char* name, const BroadcastRecord& r) {
    std::string rec(kBroadcastLength, ' ');
    for (size_t i = 0; i < 4; ++i) putText(rec, i * 40, 40, r[i]);
    return writeFileAtomic(folder.path(name), rec);
}

BroadcastFlags readBroadcastFlags(const ProgramFolder& folder, const DateFormats& f) {
    BroadcastFlags b;
    if (auto r = readBroadcast(folder, names::NtsBroadcast)) b.nts = flagValue((*r)[1]);
    // The no-time-sync flag file forces "1000", even when the NTS broadcast file is missing.
    if (noTimeSyncFlag(folder)) b.nts = "1000";
    if (auto r = readBroadcast(folder, names::NepaBroadcast)) {
        b.nepa = flagValue((*r)[1]);
        b.pinChange = flagValue((*r)[2]);
        b.security = (*r)[3];
    }
    if (auto r = readBroadcast(folder, names::DateBroadcast)) {
        const std::string code = trim((*r)[2]);
        // The third text is the host's date order; anything but 1, 2 or 3 leaves it 0.
        if (code == "1" || code == "2" || code == "3") b.hostDateOrder = code[0];
        const DateFormats hostFormats = b.hostDateOrder ? DateFormats::forCode(b.hostDateOrder) : f;
        // The first text is the time and the second the date, which is the order
        // writeBroadcastFiles writes them.
        b.hostTime = parseDateTime((*r)[1], (*r)[0], hostFormats.card);
    }
    return b;
}

void writeBroadcastFiles(const ProgramFolder& folder, const Settings& s, const DateTime& now) {
    // A failed write stops here, so the later files are not written.
    if (writeBroadcast(folder, names::NtsBroadcast, {"", s.nts, "", s.security}) != 0) return;
    if (writeBroadcast(folder, names::NepaBroadcast, {"", s.nepa, s.pinChange, s.security}) != 0) return;
    const std::string time = formatDateTime(now, s.twentyFourHour ? "h:mm:ss" : "h:mm:ss ampm");
    // The broadcast files are written again at the next publishing tick.
    (void)writeBroadcast(folder, names::DateBroadcast,
                   {time, formatDate(now.date, s.dates.card), std::string(1, s.dates.code), s.security});
}

bool twentyFourHourFlag(const ProgramFolder& folder) { return folder.exists(names::Flag24Hour); }

void setTwentyFourHourFlag(const ProgramFolder& folder, bool on) {
    const std::string path = folder.path(names::Flag24Hour);
    if (on) {
        // The file is created empty, and its presence alone is the flag; an open that fails is not
        // reported.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd >= 0) ::close(fd);
    } else {
        (void)removeFile(path);  // a flag file that stays keeps the old flag until the next change
    }
}

bool noTimeSyncFlag(const ProgramFolder& folder) { return folder.exists(names::FlagNoTimeSync); }

}  // namespace qvl
