// The printer the program prints on: the one chosen for a job, and the
// printer that was the default at start-up, made current again after
// every job.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/print_document.h"

namespace qvl {

class CurrentPrinter {
public:
    // `startupDefault` is the program's printer at start-up (programPrinter).
    CurrentPrinter(const PrintService& service, std::string startupDefault);

    // Makes the printer named exactly `deviceName` current (an installed
    // printer or the PDF choice); no change when none has that name. True
    // when it changed to that printer.
    bool SelectPrinter(std::string_view deviceName);
    const std::string& current() const { return current_; }
    const std::string& startupDefault() const { return startupDefault_; }
    bool pdf() const { return current_ == kPdfPrinterChoice; }

    // Prints `doc` on the current printer (into `pdfPath` when the current
    // printer is the PDF choice), then makes the start-up default current
    // again, whether or not the job succeeded. The error's text on failure.
    [[nodiscard]] std::optional<std::string> printJob(PrintService& service, const PrintDocument& doc,
                                                      const std::string& pdfPath = {});
    void restoreDefault() { current_ = startupDefault_; }

private:
    const PrintService& service_;
    std::string startupDefault_;
    std::string current_;
};

}  // namespace qvl
