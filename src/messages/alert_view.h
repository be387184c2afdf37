// What the alert view shows and does: the employee alerts newest first,
// the search that selects lines, deleting the selected alerts after the
// question, and the alerts to print.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "messages/alert_print.h"
#include "messages/employee_alerts.h"
#include "store/program_folder.h"
#include "store/prompter.h"

namespace qvl {

namespace alert_view_text {
inline constexpr const char* Search = "Search";
inline constexpr const char* Minimum = "Minimum 3 Characters";
inline constexpr const char* Delete = "Delete";
inline constexpr const char* Print = "Print";
inline constexpr const char* Close = "Close";
inline constexpr const char* PrintCaption = "Print Employee Alerts";
inline constexpr const char* PrintAll = "Print all alerts.";
inline constexpr const char* PrintSelected = "Print selected alerts.";
inline constexpr int PrintAllAnswer = 100;
inline constexpr int PrintSelectedAnswer = 200;
inline constexpr const char* NotDeletedTitle = "Alerts Not Deleted";
inline constexpr const char* NotDeleted =
    "The alerts could not be deleted: the alert list of the program folder could not be written.";
}  // namespace alert_view_text

class AlertView {
public:
    AlertView(const ProgramFolder& folder, Prompter& prompter);

    // Reads the alert list again.
    void fill();
    const std::vector<Alert>& alerts() const { return alerts_; }
    // The view's lines: tab, name, "  -", tab, text.
    std::vector<std::string> lines() const;
    // The window's title: "         (n) Employee Alerts".
    std::string caption() const;
    // The rows a typed search selects (none for fewer than 3 characters).
    std::vector<size_t> search(std::string_view typed) const;

    // "Delete": asks, then removes the alerts of `rows` from the list on
    // disk. The number of alerts left, or nothing when the person said No
    // or the list could not be written (told).
    std::optional<int> deleteRows(const std::vector<size_t>& rows);

    // The alerts of `rows` (every alert when empty) on paper.
    PrintDocument printDocument(const std::vector<size_t>& rows, const PrintTextWidth& width) const;

private:
    const ProgramFolder& folder_;
    Prompter& prompter_;
    std::vector<Alert> alerts_;
};

}  // namespace qvl
