#include "messages/bulletin.h"

namespace qvl {

BulletinRecord BulletinRecord::fromBytes(std::string_view) { return {}; }
std::string BulletinRecord::toBytes() const { return std::string(kBulletinRecordLength, ' '); }
std::optional<BulletinRecord> readBulletin(const ProgramFolder&) { return std::nullopt; }
int writeBulletin(const ProgramFolder&, const BulletinRecord&) { return 0; }
int postBulletin(const ProgramFolder&, std::string_view, int32_t, bool, const DateTime&, const DateFormats&) {
    return 0;
}
int suspendBulletin(const ProgramFolder&, const DateTime&, const DateFormats&) { return 0; }
std::optional<DateTime> bulletinPostedAt(const BulletinRecord&, const DateFormats&) { return std::nullopt; }
bool bulletinActive(const BulletinRecord&, const DateTime&, const DateFormats&) { return false; }
std::string bulletinCaption(const BulletinRecord& r) { return r.Text + " ........."; }
std::optional<std::string> BulletinWatch::CheckBulletins(const ProgramFolder&, const DateTime&, const DateFormats&) {
    return std::nullopt;
}
void BulletinScroll::start(int panel, int caption) {
    panelWidth = panel;
    stripWidth = caption * 22 / 10;
    x = panel;
}
int BulletinScroll::advance() { return x; }

}  // namespace qvl
