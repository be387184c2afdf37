/*
 * Stores, reads and interprets the single fixed-length bulletin record and works out where its
 * caption scrolls. fromBytes and toBytes map the fields to fixed byte offsets. readBulletin and
 * writeBulletin move those bytes to and from the program folder. postBulletin and suspendBulletin
 * stamp the record with the current time and rewrite it. bulletinActive judges the posting stamp
 * against the period, and BulletinWatch keeps the last record read across checks so the clock can
 * keep scrolling it. BulletinScroll turns the panel and caption widths into the strip's left edge
 * at each step.
 */
#include "messages/bulletin.h"

#include <algorithm>
#include <cerrno>

#include "messages/message_text.h"
#include "store/files.h"
#include "store/text.h"

namespace qvl {

namespace {

// Field layout: Posted fills bytes 0..24, the int32 period 25..28, the int16 flag 29..30 and the
// text 31..285, so 31 + 255 gives the record length of 286.
constexpr size_t kPostedWidth = 25;
constexpr size_t kPeriodAt = 25;
constexpr size_t kSuspendedAt = 29;
constexpr size_t kTextAt = 31;

}  // namespace

BulletinRecord BulletinRecord::fromBytes(std::string_view bytes) {
    // Longer input is cut and shorter input is padded with blanks, so every field offset below
    // stays inside the buffer.
    std::string b(bytes.substr(0, kBulletinRecordLength));
    b.resize(kBulletinRecordLength, ' ');
    BulletinRecord r;
    // The trim drops the blank padding that putText leaves after a shorter stamp.
    r.Posted = trim(getText(b, 0, kPostedWidth));
    r.PeriodHours = getI32(b, kPeriodAt);
    r.Suspended = getI16(b, kSuspendedAt);
    r.Text = decodeTextField(std::string_view(b).substr(kTextAt, kBulletinTextWidth), kBulletinTextShift);
    return r;
}

std::string BulletinRecord::toBytes() const {
    // Starting from all blanks means any part of a field that toBytes does not write stays blank,
    // matching what fromBytes trims.
    std::string b(kBulletinRecordLength, ' ');
    putText(b, 0, kPostedWidth, Posted);
    putI32(b, kPeriodAt, PeriodHours);
    putI16(b, kSuspendedAt, Suspended);
    b.replace(kTextAt, kBulletinTextWidth, codeTextField(Text, kBulletinTextWidth, kBulletinTextShift));
    return b;
}

std::optional<BulletinRecord> readBulletin(const ProgramFolder& folder, int* error) {
    if (error) *error = 0;
    const auto bytes = readRecord(folder.path(names::Bulletins), kBulletinRecordLength, 1);
    // A missing file (ENOENT) or a short one (ENODATA) leaves error at 0, so callers treat both as
    // no bulletin.
    if (!bytes) {
        // Missing or short is no bulletin; anything else is one that
        // cannot be read.
        if (error && errno != ENOENT && errno != ENODATA) *error = errno;
        return std::nullopt;
    }
    return BulletinRecord::fromBytes(*bytes);
}

int writeBulletin(const ProgramFolder& folder, const BulletinRecord& r) {
    return writeFileAtomic(folder.path(names::Bulletins), r.toBytes());
}

namespace {

std::string postedStamp(const DateTime& now, const DateFormats& f) {
    // The stamp is the dashed date, one blank, then the time. bulletinPostedAt splits at the first
    // blank, so a dashed date pattern that contained a blank would not parse back.
    return formatDate(now.date, f.dashed) + " " + formatDateTime(now, "hh:mm:ss am/pm");
}

}  // namespace

int postBulletin(const ProgramFolder& folder, std::string_view text, int32_t periodHours, bool suspended,
                 const DateTime& now, const DateFormats& f) {
    // Only the editor's periods are accepted. For example, 2 hours returns EINVAL and nothing is
    // written.
    if (std::find(std::begin(kBulletinPeriods), std::end(kBulletinPeriods), periodHours) == std::end(kBulletinPeriods))
        return EINVAL;
    BulletinRecord r;
    r.Posted = postedStamp(now, f);
    r.PeriodHours = periodHours;
    // The value -1 is what bulletinActive and the editor test for.
    r.Suspended = suspended ? -1 : 0;
    r.Text = std::string(text.substr(0, kBulletinTextWidth));
    return writeBulletin(folder, r);
}

int suspendBulletin(const ProgramFolder& folder, const DateTime& now, const DateFormats& f) {
    // Called without an error pointer, so an unreadable file also yields ENOENT here. The stamp is
    // renewed while the text and period stay.
    auto r = readBulletin(folder);
    if (!r) return ENOENT;
    r->Posted = postedStamp(now, f);
    r->Suspended = -1;
    return writeBulletin(folder, *r);
}

std::optional<DateTime> bulletinPostedAt(const BulletinRecord& r, const DateFormats& f) {
    const size_t blank = r.Posted.find(' ');
    if (blank == std::string::npos) return std::nullopt;
    return parseDateTime(r.Posted.substr(0, blank), trim(r.Posted.substr(blank + 1)), f.dashed);
}

bool bulletinActive(const BulletinRecord& r, const DateTime& now, const DateFormats& f) {
    // A suspended record, or one with a period of 0 or less, is never active, whatever its stamp.
    if (r.Suspended == -1 || r.PeriodHours <= 0) return false;
    const auto posted = bulletinPostedAt(r, f);
    if (!posted) return false;
    const int64_t seconds = now.stamp() - posted->stamp();
    // Floor division in both signs: 119 s gives 1 minute, and -61 s gives -(120/60) = -2. A stamp
    // later than now gives negative minutes, which still count as active.
    const int64_t minutes = seconds >= 0 ? seconds / 60 : -((-seconds + 59) / 60);
    // The bound is inclusive. With a 1-hour period, 60 min 59 s after posting gives 60 minutes and
    // is active, while 61 minutes is not.
    return minutes <= int64_t{r.PeriodHours} * 60;
}

std::string bulletinCaption(const BulletinRecord& r) { return r.Text + " ........."; }

std::optional<std::string> BulletinWatch::CheckBulletins(const ProgramFolder& folder, const DateTime& now,
                                                         const DateFormats& f) {
    // Without a bulletin file the bulletin last read still runs its course.
    if (auto record = readBulletin(folder)) record_ = std::move(record);
    if (record_ && bulletinActive(*record_, now, f)) {
        showing_ = true;
        return bulletinCaption(*record_);
    }
    // An expired record is marked suspended in the cache only, so it stays off while the file
    // cannot be read.
    if (record_) record_->Suspended = -1;
    showing_ = false;
    return std::nullopt;
}

void BulletinScroll::start(int panelWidth_, int captionWidth) {
    panelWidth = panelWidth_;
    // Integer arithmetic: a 100-pixel caption gives a 220-pixel strip.
    stripWidth = captionWidth * 22 / 10;
    x = panelWidth;
}

int BulletinScroll::advance() {
    x -= step;
    // The strip wraps once its right end reaches the left edge. With panel 600, strip 220 and step
    // 60, x runs 540, 480 … -180, then -240 wraps back to 600.
    if (x + stripWidth <= 0) x = panelWidth;
    return x;
}

}  // namespace qvl
