/*
 * AlertView holds a copy of the employee alerts read from the program folder. Row numbers passed
 * in are indices into that copy, in its order. fill must run before lines, caption, search or
 * printDocument show anything. deleteRows calls fill again after a successful write, so the rows
 * match the list on disk once more.
 */
#include "messages/alert_view.h"

namespace qvl {

namespace text = alert_view_text;

AlertView::AlertView(const ProgramFolder& folder, Prompter& prompter) : folder_(folder), prompter_(prompter) {}

void AlertView::fill() { alerts_ = readEmployeeAlerts(folder_); }

std::vector<std::string> AlertView::lines() const {
    std::vector<std::string> out;
    out.reserve(alerts_.size());
    for (const Alert& a : alerts_) out.push_back(alertLine(a));
    return out;
}

std::string AlertView::caption() const { return alertCaption(static_cast<int>(alerts_.size())); }

std::vector<size_t> AlertView::search(std::string_view typed) const { return searchAlertLines(lines(), typed); }

std::optional<int> AlertView::deleteRows(const std::vector<size_t>& rows) {
    // An empty selection returns at once, without the question.
    if (rows.empty()) return std::nullopt;
    if (!prompter_.ask({kAlertDeleteQuestion, kAlertDeleteTitle, Icon::Question})) return std::nullopt;
    std::vector<Alert> chosen;
    // Rows past the end are skipped quietly.
    for (size_t row : rows)
        if (row < alerts_.size()) chosen.push_back(alerts_[row]);
    const std::optional<int> left = deleteEmployeeAlerts(folder_, chosen);
    // On a failed write, the copy in memory is left as it was, so the rows shown stay valid.
    if (!left) {
        prompter_.notify({text::NotDeleted, text::NotDeletedTitle, Icon::Exclamation});
        return std::nullopt;
    }
    fill();
    return left;
}

PrintDocument AlertView::printDocument(const std::vector<size_t>& rows, const PrintTextWidth& width) const {
    std::vector<PrintedAlert> printed;
    // An empty row list means every alert. Otherwise the alerts follow the order of `rows`, and a
    // repeated row prints again.
    if (rows.empty()) {
        for (const Alert& a : alerts_) printed.push_back({a.name, a.text});
    } else {
        for (size_t row : rows)
            if (row < alerts_.size()) printed.push_back({alerts_[row].name, alerts_[row].text});
    }
    return alertPrintDocument(printed, width);
}

}  // namespace qvl
