// A transport folder as a storage device may hold it: the input's first
// employee record is the sub-folder's "Employee Name.EMP", the rest a card
// named like one. Transport in must never let a card that fails the store's
// checks replace the folder's own, and never crash on what it reads.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "cards/card_check.h"
#include "fuzz/scratch_folder.h"
#include "reports/card_transport.h"
#include "store/card.h"
#include "store/employee.h"
#include "store/files.h"
#include "store/prompter.h"

using namespace qvl;

namespace {

constexpr const char* kCard = "Dec 07 2026 - Dec 13 2026.Crd";

// The folder's own card of that week: a sound one.
std::string ownCard() {
    const DateFormats f = DateFormats::forCode('1');
    Card c;
    CardRecord& h = c.header();
    for (int d = 1; d <= 7; ++d) h.DayDates[static_cast<size_t>(d)] = formatDate(Date{2026, 12, 6}.addDays(d), f.card);
    h.LastDayIndex = 6;
    h.ProjectName = "General Purpose";
    return cardBytes(c);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string root = fuzz::scratchFolder();
    std::error_code ec;
    std::filesystem::remove_all(root + "/program", ec);
    std::filesystem::remove_all(root + "/device", ec);
    const std::string emp = std::string(bytes.substr(0, std::min(size, kEmployeeRecordLength)));
    const std::string card = size > kEmployeeRecordLength ? std::string(bytes.substr(kEmployeeRecordLength)) : "";
    fuzz::putFile("device/Week TSP/AnnQSmith7/Employee Name.EMP", emp);
    fuzz::putFile("device/Week TSP/AnnQSmith7/" + std::string(kCard), card);
    const std::string own = ownCard();
    const std::string ownPath = fuzz::putFile("program/QVLCards/AnnQSmith7/" + std::string(kCard), own);

    const ProgramFolder folder(root + "/program", "FUZZ");
    SilentPrompter prompter;
    EmployeeStore employees(folder, prompter);
    const DateFormats f = DateFormats::forCode('1');
    const TransportInResult r = transportIn(folder, employees, root + "/device/Week TSP", f);
    (void)transportInNotices(r);
    const auto after = readWholeFile(ownPath, kMaxCardBytes);
    if (!after) std::abort();
    // What came in is a sound card; what did not left the folder's card as it was.
    const bool copied = !r.copied.empty();
    if (copied && !cardFileProblems(*after, kCard, f).empty()) std::abort();
    if (!copied && *after != own) std::abort();
    return 0;
}
