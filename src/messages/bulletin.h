// The management bulletin "Bulletin.txt": one 286-byte record with the
// posting time, the display period, the suspended flag and the coded text.
// The clock scrolls it while it is active.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/datetime.h"
#include "store/format.h"
#include "store/program_folder.h"

namespace qvl {

inline constexpr size_t kBulletinRecordLength = 286;
inline constexpr size_t kBulletinTextWidth = 255;
// The period of "Until Suspended", in hours.
inline constexpr int32_t kBulletinUntilSuspended = 100000;
// The display periods the editor offers, in hours.
inline constexpr int32_t kBulletinPeriods[] = {1, 4, 8, 24, kBulletinUntilSuspended};

struct BulletinRecord {
    std::string Posted;      // dashed date, a blank, "hh:mm:ss am/pm"
    int32_t PeriodHours = 0;
    int16_t Suspended = 0;   // 0 shown, -1 suspended
    std::string Text;        // plain (decoded) Latin-1

    static BulletinRecord fromBytes(std::string_view bytes);
    std::string toBytes() const;
};

// The record, or nothing when the file is missing or too short. `error`,
// when given, is set to the errno of a bulletin that is there but cannot be
// read (EACCES, a link), and to 0 otherwise.
std::optional<BulletinRecord> readBulletin(const ProgramFolder& folder, int* error = nullptr);
[[nodiscard]] int writeBulletin(const ProgramFolder& folder, const BulletinRecord& r);

// Starts (suspended false) or suspends a bulletin with the text, stamped
// `now`. Returns 0 or an errno.
[[nodiscard]] int postBulletin(const ProgramFolder& folder, std::string_view text, int32_t periodHours,
                               bool suspended, const DateTime& now, const DateFormats& f);
// Suspends the bulletin on file, keeping its text and period; 0 also when
// there is none (ENOENT then).
[[nodiscard]] int suspendBulletin(const ProgramFolder& folder, const DateTime& now, const DateFormats& f);

// The posting time of a record, read with the dashed pattern of `f`.
std::optional<DateTime> bulletinPostedAt(const BulletinRecord& r, const DateFormats& f);
// Active at `now`: not suspended and at most period x 60 minutes since posting.
bool bulletinActive(const BulletinRecord& r, const DateTime& now, const DateFormats& f);
// The scrolling caption: the text and " .........".
std::string bulletinCaption(const BulletinRecord& r);

// What the clock shows. The record is read at every check (it is one
// small record), so a bulletin changed twice within the file system's time
// resolution is never missed.
class BulletinWatch {
public:
    // Runs the check at `now`: the caption when a bulletin is to scroll,
    // nothing when it is not (no file: as the last check said).
    std::optional<std::string> CheckBulletins(const ProgramFolder& folder, const DateTime& now, const DateFormats& f);
    bool showing() const { return showing_; }

private:
    std::optional<BulletinRecord> record_;
    bool showing_ = false;
};

// The scrolling strip: where the caption stands at each step. The strip is
// 2.2 times the caption's width and starts at the right edge of its panel;
// each step moves it `step` to the left and it wraps when it has gone.
struct BulletinScroll {
    int panelWidth = 0;
    int stripWidth = 0;
    int step = 60;
    int x = 0;

    void start(int panelWidth_, int captionWidth);
    int advance();  // the new left edge
};

}  // namespace qvl
