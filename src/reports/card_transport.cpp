#include "reports/card_transport.h"

#include <cerrno>

namespace qvl {

std::string transportRoot(const std::string& driveRoot) { return driveRoot + "/QVL Transport"; }
std::string transportFolderName(const std::string& name) { return name + " TSP"; }
std::string transportFolderPath(const std::string& driveRoot, const std::string& name) {
    return transportRoot(driveRoot) + "/" + transportFolderName(name);
}

bool singlePathComponent(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

const char* transportSkipText(TransportSkip) { return ""; }

TransportOutResult transportOut(const ProgramFolder&, const EmployeeStore&, const std::string&, const std::string&,
                                const std::vector<ListedCard>&) {
    return {ENOSYS, {}, {}, {}, {}};
}

std::vector<std::string> listTransportFolders(const std::string&) { return {}; }

TransportInResult transportIn(const ProgramFolder&, EmployeeStore&, const std::string&) {
    TransportInResult r;
    r.error = ENOSYS;
    return r;
}

int deleteTransportFolder(const std::string&, const std::string&) { return ENOSYS; }

std::vector<Notice> transportOutNotices(const TransportOutResult&) { return {}; }
std::vector<Notice> transportInNotices(const TransportInResult&) { return {}; }
Notice deleteTransportQuestion(const std::string& entry) { return {entry, transport_text::DeleteTitle, Icon::Question}; }

}  // namespace qvl
