#include "reports/export_name.h"

namespace qvl {

bool exportNameCharAccepted(char32_t) { return true; }
std::string filterExportName(std::string_view typed) { return std::string(typed); }
std::optional<Notice> exportNameNotice(std::string_view) { return std::nullopt; }
std::string exportFolderPath(const std::string& root) { return root; }
std::string exportFilePath(const std::string& root, std::string_view) { return root; }

}  // namespace qvl
