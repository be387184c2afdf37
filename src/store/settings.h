// The station's settings (a per-user store) and the small settings files
// through which the host/server shares its choices with every station.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "store/datetime.h"
#include "store/format.h"
#include "store/program_folder.h"

namespace qvl {

// Per-user settings of this station: texts by section and key.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<std::string> read(std::string_view section, std::string_view key) const = 0;
    virtual void write(std::string_view section, std::string_view key, std::string_view value) = 0;
    virtual void remove(std::string_view section, std::string_view key) = 0;

    std::string get(std::string_view section, std::string_view key, std::string_view fallback) const;
};

class MemorySettingsStore final : public SettingsStore {
public:
    std::optional<std::string> read(std::string_view section, std::string_view key) const override;
    void write(std::string_view section, std::string_view key, std::string_view value) override;
    void remove(std::string_view section, std::string_view key) override;
    std::map<std::string, std::string> values;  // "section/key" -> value
};

namespace keys {
inline constexpr const char* Setup = "Setup";
inline constexpr const char* NoCo = "NoCo";
inline constexpr const char* Sound = "Sound";
inline constexpr const char* Minimize = "Minimize";
inline constexpr const char* CompanyName = "CompanyName";
inline constexpr const char* EmpId = "Emp ID";
inline constexpr const char* Currency = "Currency";
inline constexpr const char* HrFormat = "HrFormat";
inline constexpr const char* TimeFormat = "TimeFormat";
inline constexpr const char* AClose = "AClose";
inline constexpr const char* NTS = "NTS";
inline constexpr const char* NEPA = "NEPA";
inline constexpr const char* PinChange = "PinChange";
inline constexpr const char* Start = "Start";
inline constexpr const char* Security = "Security";
inline constexpr const char* Printer = "Printer";
// This system's own: '1', '2' or '3' to fix the date order instead of
// taking it from the locale's short date format.
inline constexpr const char* DateOrder = "DateOrder";
// This system's own, in "Setup": the program folder remembered for this
// user (started with --remembered-folder or --choose-folder).
inline constexpr const char* RememberedFolder = "ProgramFolder";
}  // namespace keys

// The station's settings as the program uses them.
struct Settings {
    bool sound = true;
    std::string minimize = "0";
    std::string companyName;
    std::string empIdLabel = "Soc. Sec. #";
    std::string currency = "$";
    int hrFormat = 0;
    int timeFormat = 0;
    std::string aClose = "1";
    std::string nts = "0000";
    std::string nepa = "0000";
    std::string pinChange = "0000";
    std::string start;     // as stored
    std::string security;  // as stored
    std::string printer;   // blank: the system's default printer
    bool twentyFourHour = false;  // times shown in 24-hour form
    DateFormats dates = DateFormats::forCode('1');

    // "Short Time" when 24-hour display is on, else "Medium Time".
    const char* timeDisplayFormat() const { return twentyFourHour ? "Short Time" : "Medium Time"; }
    // ":" or "." (decimal hours).
    char timeSeparator() const { return hrFormat == 1 ? '.' : ':'; }
};

// Reads the station's settings. The host/server takes NTS, NEPA and
// PinChange from its own store; a workstation from the broadcast files.
// The date order comes from the "DateOrder" setting when it holds 1, 2 or 3,
// else from `localeDateOrder`.
Settings loadSettings(const SettingsStore& store, const ProgramFolder& folder, bool host, char localeDateOrder);

// The carry-over question switch of the "NoCo" section, keyed by the rack
// caption up to its first comma.
std::string noCarryOverKey(std::string_view rackCaption);
bool noCarryOver(const SettingsStore& store, std::string_view rackCaption);
void setNoCarryOver(SettingsStore& store, std::string_view rackCaption, bool noQuestion);

// "ProgSet.rsc": the program defaults every station reads when a card is opened.
struct ProgramDefaults {
    std::string companyName;
    std::string currency = "$";
    std::string empIdLabel = "Soc. Sec. #";
    char hrFormat = '0';
    char timeFormat = '0';
    char aClose = '1';
};
inline constexpr size_t kProgramDefaultsLength = 123;
std::optional<ProgramDefaults> readProgramDefaults(const ProgramFolder& folder);
[[nodiscard]] int writeProgramDefaults(const ProgramFolder& folder, const ProgramDefaults& d);

// "labels.dat": 27 texts of 80 characters; texts 2..4 name the leave kinds.
inline constexpr size_t kLabelsLength = 2160;
struct Labels {
    std::array<std::string, 27> texts;  // texts[0] is text 1
    std::string raw;                    // the record as read
    // 1 sick, 2 vacation, 3 personal: the name, or its default when blank.
    std::string leaveName(int kind) const;
    void setLeaveName(int kind, std::string_view name);
};
Labels readLabels(const ProgramFolder& folder);
[[nodiscard]] int writeLabels(const ProgramFolder& folder, const Labels& l);

// The broadcast files: one record of four 40-character texts.
inline constexpr size_t kBroadcastLength = 160;
using BroadcastRecord = std::array<std::string, 4>;
std::optional<BroadcastRecord> readBroadcast(const ProgramFolder& folder, const char* name);
[[nodiscard]] int writeBroadcast(const ProgramFolder& folder, const char* name, const BroadcastRecord& r);

// What a workstation takes from the broadcast files at start-up.
struct BroadcastFlags {
    std::string nts = "0000";
    std::string nepa = "0000";
    std::string pinChange = "0000";
    std::string security;          // fourth text of "NEPAFile.rsc"
    std::optional<DateTime> hostTime;  // from "DFile.rsc"
    char hostDateOrder = 0;
};
BroadcastFlags readBroadcastFlags(const ProgramFolder& folder, const DateFormats& f);
// Writes the three broadcast files from the host/server's settings and
// present time. Errors end the work silently.
void writeBroadcastFiles(const ProgramFolder& folder, const Settings& s, const DateTime& now);

// Flag files of the program folder.
bool twentyFourHourFlag(const ProgramFolder& folder);           // "24hr.rsc"
void setTwentyFourHourFlag(const ProgramFolder& folder, bool on);
bool noTimeSyncFlag(const ProgramFolder& folder);               // "NTS.RSC"

}  // namespace qvl
