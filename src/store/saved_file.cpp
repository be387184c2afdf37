/*
 * Tells the user where a written file went, offering to open its folder when a viewer is given.
 * Also wraps a print service so that each successful PDF print ends with that notice.
 */
#include "store/saved_file.h"

namespace qvl {

void tellSaved(Prompter& prompter, std::string_view what, const std::string& path, DocumentViewer* folders) {
    const std::string said = std::string(what) + saved_text::WrittenTo + "\n\n" + path;
    if (!folders) {
        prompter.notify({said, saved_text::Title, Icon::Information});
        return;
    }
    if (!prompter.ask({said + "\n\n" + saved_text::OpenFolder, saved_text::Title, Icon::Question})) return;
    const size_t slash = path.rfind('/');
    // The folder is everything before the last slash: "." when there is no slash, "/" for a file
    // at the root; "/tmp/a.pdf" gives "/tmp".
    const std::string folder = slash == std::string::npos ? std::string(".") : slash == 0 ? "/" : path.substr(0, slash);
    if (!folders->open(folder))
        prompter.notify({saved_text::NoFileManager + folder, saved_text::Title, Icon::Exclamation});
}

std::optional<std::string> TellingPrintService::print(const PrintDocument& doc, const PrintTarget& target) {
    std::optional<std::string> error = inner_->print(doc, target);
    if (!error && !target.pdfPath.empty()) tellSaved(prompter_, "The PDF file", target.pdfPath, folders_);
    return error;
}

}  // namespace qvl
