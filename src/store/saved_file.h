// Where a file the user asked for went: once it is written, the user is
// told its full path, and where people may leave the clock the folder that
// holds it can be opened in the desktop's file manager. A print service
// wrapped here does the same for every PDF file a window prints.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "store/document_viewer.h"
#include "store/print_document.h"
#include "store/prompter.h"

namespace qvl {

namespace saved_text {
inline constexpr const char* Title = " File Saved";
inline constexpr const char* WrittenTo = " was written to:";
inline constexpr const char* OpenFolder = "Open the folder that holds it?";
inline constexpr const char* NoFileManager = "No file manager could be started on this computer.\n\nThe folder is ";
}  // namespace saved_text

// Tells that `what` ("The PDF file") was written to `path`. With `folders`
// (null in the kiosk security levels, where nobody is to leave the clock)
// the notice asks whether to open the folder, and says so with the folder's
// path when no file manager could be started.
void tellSaved(Prompter& prompter, std::string_view what, const std::string& path, DocumentViewer* folders);

// A print service that tells where each PDF file it wrote went.
class TellingPrintService final : public PrintService {
public:
    TellingPrintService(std::shared_ptr<PrintService> inner, Prompter& prompter, DocumentViewer* folders)
        : inner_(std::move(inner)), prompter_(prompter), folders_(folders) {}
    std::vector<std::string> printers() const override { return inner_->printers(); }
    std::string systemDefault() const override { return inner_->systemDefault(); }
    [[nodiscard]] std::optional<std::string> print(const PrintDocument& doc, const PrintTarget& target) override;

private:
    std::shared_ptr<PrintService> inner_;
    Prompter& prompter_;
    DocumentViewer* folders_;
};

}  // namespace qvl
