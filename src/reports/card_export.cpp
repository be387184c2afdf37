/*
 * Turns card print data into the text of the export file and of the e-mail file, both with CRLF
 * line ends. Writer builds one card's export text in a fixed order: header, IN/OUT grid, other
 * compensation, then the pay summary. For each line it chooses between tab-separated fields and
 * blank-padded fixed widths. The e-mail text is built separately, as an identification block and
 * seven pay lines per card. writeEmailText and exportCards put these texts on disk, exportCards
 * only after its questions through the Prompter.
 */
#include "reports/card_export.h"

#include <fmt/format.h>

#include <cerrno>

#include "reports/export_name.h"
#include "store/files.h"
#include "store/saved_file.h"
#include "store/text.h"

namespace qvl {

namespace {

namespace x = card_export_text;

constexpr const char* kEol = "\r\n";
constexpr int kDays = 7;

std::string blanks(size_t n) { return std::string(n, ' '); }

// Right-aligned in a field of `width`; a longer text stands whole.
std::string padLeft(std::string_view s, size_t width) {
    // padLeft("8:30", 12) gives eight blanks and then "8:30". A text of 12 or more characters
    // comes back unchanged and so shifts every column after it.
    return s.size() >= width ? std::string(s) : blanks(width - s.size()) + std::string(s);
}

// Left-justified in a field of `width`; a longer text stands whole.
std::string padTo(std::string_view s, size_t width) {
    return s.size() >= width ? std::string(s) : std::string(s) + blanks(width - s.size());
}

// Day `d` of the card, or a blank day past its last one.
const PrintedDay& dayOf(const CardPrintData& c, int d) {
    // Cards with fewer than seven days read a default-constructed day here, so every day column is
    // still written and rows keep their field count.
    static const PrintedDay none;
    return d < static_cast<int>(c.days.size()) ? c.days[static_cast<size_t>(d)] : none;
}

class Writer {
public:
    Writer(const CardPrintData& c, CardExportFormat format) : c_(c), tabs_(format == CardExportFormat::Tabs) {}

    // Sections must be written in this order. text moves out_ away, so a Writer yields its text
    // only once.
    std::string text() {
        header();
        grid();
        otherCompensation();
        summary();
        return std::move(out_);
    }

private:
    const CardPrintData& c_;
    const bool tabs_;
    // Initialized from c_, which works because c_ is declared above it and so is bound first.
    // hrFormat 1 makes the summary write hours as a single field instead of hours and minutes.
    const bool fractions_ = c_.hrFormat == 1;
    std::string out_;

    void line(const std::string& s) { out_ += s + kEol; }

    // The seven weekday headings after a first field, as the header has them.
    std::string weekdayHeadings() const {
        std::string s;
        for (int d = 0; d < kDays; ++d)
            s += (tabs_ ? "\t" + blanks(8) : blanks(10)) + dayOf(c_, d).weekday;
        return s;
    }

    // ---- Header and grid --------------------------------------------------
    void header() {
        const std::string dates = c_.firstDate + " to " + c_.lastDate;
        // In the plain format the date range fills 45 columns, the same width the grid rows' first
        // two fields take (38 + 3 + 4, or 32 + 9 + 4).
        line(tabs_ ? dates + "\t " + weekdayHeadings() : padTo(dates, 45) + weekdayHeadings());
    }

    // Rows 1 to 6 and row 14 carry the card's identifying texts beside the row labels; rows 7 to
    // 13 get an empty first field.
    std::string gridFirstField(int n) const {
        switch (n) {
        case 1: return c_.employeeName + "  -  " + c_.secondName;
        case 2: return c_.project;
        case 3: return c_.idLabel + " : " + c_.idNumber;
        case 4: return c_.filingStatus.empty() ? std::string(x::NoFilingStatus) : c_.filingStatus;
        case 5: return "Exemptions : " + c_.exemptions;
        case 6: {
            // A line "Shift adjust = 0:30" becomes "ARS = 0:30"; a line without "=" gives an empty
            // field.
            const size_t eq = c_.shiftAdjustLine.find('=');
            return eq == std::string::npos ? std::string() : "ARS =" + c_.shiftAdjustLine.substr(eq + 1);
        }
        case 14: return c_.hoursLegend;
        default: return {};
        }
    }

    std::string dayValue(int n, int d) const {
        const PrintedDay& day = dayOf(c_, d);
        // Rows 1 to 12 index the day's entries 0 to 11, row 13 is regular hours and row 14 is
        // overtime.
        if (n <= 12) return day.entries[static_cast<size_t>(n - 1)];
        return n == 13 ? day.regular : day.overtime;
    }

    void grid() {
        for (int n = 1; n <= 14; ++n) {
            // Odd rows are IN and even rows OUT, pairing the entries; rows 13 and 14 hold the
            // daily totals.
            const std::string second = n == 13 ? "Reg. Hrs." : n == 14 ? "O.T. Hrs." : n % 2 == 1 ? " IN" : "OUT";
            const std::string first = gridFirstField(n);
            // The first field is 38 wide before a three-letter label but 32 before a nine-letter
            // one, so both kinds of row reach 45 columns before the day values.
            std::string s = tabs_ ? first + "\t" + second : padTo(first, n >= 13 ? 32 : 38) + second + blanks(4);
            for (int d = 0; d < kDays; ++d) s += tabs_ ? "\t" + dayValue(n, d) : padLeft(dayValue(n, d), 12);
            line(s);
            // A nearly empty line separates the twelve entry rows from the totals. In the tab
            // format it also holds a blank field for each of the seven days.
            if (n == 12) {
                std::string sep = tabs_ ? " " : "  ";
                if (tabs_)
                    for (int d = 0; d < kDays; ++d) sep += "\t ";
                line(sep);
            }
        }
    }

    // ---- Other compensation ---------------------------------------------
    void otherCompensation() {
        line("");
        line(tabs_ ? std::string("\tOther Compensation") + weekdayHeadings()
                   : blanks(23) + "Other Compensation  " + weekdayHeadings());
        // The two rows come from other[0] and other[1] of each day. Their leading field is empty,
        // as the row has no label of its own.
        for (size_t k = 0; k < 2; ++k) {
            std::string s = tabs_ ? "\t" : blanks(49);
            for (int d = 0; d < kDays; ++d) {
                const std::string& v = dayOf(c_, d).other[k];
                s += tabs_ ? "\t" + v : padLeft(v, 13);
            }
            line(s);
        }
    }

    // ---- Results ------------------------------------------------------------

    // label, hours (and minutes), then the further fields, each plain field
    // right-aligned in its width.
    std::string resultRow(const std::string& label, const std::string& hours,
                          const std::vector<std::pair<std::string, size_t>>& more) const {
        std::string s = tabs_ ? label : padTo(label, 34);
        auto field = [&](const std::string& v, size_t width) { s += tabs_ ? "\t" + v : padLeft(v, width); };
        // With fractions_ the hours text goes out as one 7-wide field. Otherwise splitHours
        // divides it into hours and minutes fields, matching the two header layouts in summary.
        if (fractions_) {
            field(hours, 7);
        } else {
            const auto [h, m] = splitHours(hours);
            field(h, 7);
            field(m, 7);
        }
        for (const auto& [v, width] : more) field(v, width);
        return s;
    }

    void summary() {
        line("");
        if (fractions_)
            line(tabs_ ? "\tHours\tPayrate\tEarnings" : blanks(33) + "Hours    Payrate   Earnings");
        else
            line(tabs_ ? "\tHours\tMins\tPayrate\tEarnings"
                       : blanks(36) + "Hours   Mins        Payrate        Earnings");
        // Each paid row carries its rate and amount in 15-wide fields after the hours.
        for (const PrintedRow& r : c_.paid) line(resultRow(r.label, r.hours, {{r.rate, 15}, {r.amount, 15}}));

        line("");
        // The total row passes an empty rate field so that its amount falls in the paid rows'
        // earnings column.
        line(resultRow("Total Hrs. / Earnings", c_.totals.hours, {{"", 15}, {c_.totals.amount, 15}}));

        line("");
        // Unpaid rows have hours only, with no rate or amount.
        for (const PrintedRow& r : c_.unpaid) line(resultRow("UnPaid " + r.label, r.hours, {}));

        line("");
        for (const PrintedRow& r : c_.compEarned)
            line(resultRow("Comp. " + r.label, r.hours, {{r.rate + " Per Hr.", 15}, {r.amount, 15}}));

        line("");
        line("");
        const PrintedRow& m = c_.mileage;
        const std::string rate = m.rate + " Per Mile";
        // Mileage has its own layout instead of resultRow: its hours field goes out as it is,
        // never split into hours and minutes, and the rate is captioned per mile.
        line(tabs_ ? m.label + "\t\t" + m.hours + "\t" + rate + "\t" + m.amount
                   : m.label + blanks(7) + padLeft(m.hours, 10) + padLeft(rate, 15) + padLeft(m.amount, 15));

        line("");
        line(c_.note);
    }
};

// ---- E-mail text ---------------------------------------------------------------

// A time text as a number of hours: "8:30" is 8.5, "8.50" is 8.5.
double hoursNumber(std::string_view hours) {
    // Blanks are trimmed first. The minutes part is divided by 60, so "7:45" gives 7 + 45/60 =
    // 7.75.
    const std::string t = trim(hours);
    const size_t colon = t.find(':');
    if (colon == std::string::npos) return val(t);
    return val(t.substr(0, colon)) + val(t.substr(colon + 1)) / 60.0;
}

// The width counts the whole text with its two decimals: zeroPadded(8.5, 6) is "008.50" and
// zeroPadded(106.25, 7) is "0106.25".
std::string zeroPadded(double v, int width) { return fmt::format("{:0{}.2f}", v, width); }

}  // namespace

std::string exportCardText(const CardPrintData& card, CardExportFormat format) { return Writer(card, format).text(); }

std::string exportCardsText(const std::vector<CardPrintData>& cards, CardExportFormat format) {
    std::string out;
    // Card texts follow one another with no separator; each already ends with its note line and
    // CRLF.
    for (const CardPrintData& c : cards) out += exportCardText(c, format);
    return out;
}

std::string emailCardText(const CardPrintData& c) {
    std::string out;
    auto line = [&](const std::string& s) { out += s + kEol; };
    line("Employee : " + c.employeeName + "   " + c.secondName);
    line(c.idLabel + " :    " + c.idNumber + x::ExemptionsCaption + "    " + c.exemptions + "  Status : " +
         (c.filingStatus.empty() ? std::string("None") : c.filingStatus));
    line("Card Dates :    " + c.firstDate + "  -  " + c.lastDate);
    line("Project : " + c.project);
    // Paid rows 0 to 5 and row 8 are listed, and rows 6 and 7 are left out. c.paid must have at
    // least nine rows because it is indexed without a size check. Each label is padded to 16
    // characters before the tab.
    static constexpr std::pair<size_t, const char*> rows[] = {
        {0, "Regular Hours   "}, {1, "Overtime Rate A "}, {2, "Overtime Rate B "}, {3, "Sick Leave      "},
        {4, "Vacation Time   "}, {5, "Personal Time   "}, {8, "Birthday Pay    "}};
    for (const auto& [i, label] : rows) {
        const PrintedRow& r = c.paid[i];
        // With currency "$", hours "8:30", rate "12.50" and amount "106.25", the first line reads
        // "Regular Hours   \t008.50 hrs.   X   $012.50   =   $0106.25".
        line(std::string(label) + "\t" + zeroPadded(hoursNumber(r.hours), 6) + " hrs.   X   " + c.currency +
             zeroPadded(val(r.rate), 6) + "   =   " + c.currency + zeroPadded(val(r.amount), 7));
    }
    return out;
}

std::string emailTextPath(const ProgramFolder& folder) { return folder.computerFile(x::EmailFile); }

int writeEmailText(const ProgramFolder& folder, const std::vector<CardPrintData>& cards) {
    const std::string path = emailTextPath(folder);
    // The folder is made first so that the delete and the write below have a place to work in.
    folder.ensureComputerFolder();
    // Deleted first, so an old text never stands for a card when the new one
    // cannot be written; a missing file is no failure.
    if (const int e = removeFile(path); e != 0 && e != ENOENT) return e;
    std::string text;
    for (const CardPrintData& c : cards) text += emailCardText(c);
    // The result of the atomic write is the function's result.
    return writeFileAtomic(path, text);
}

std::optional<std::string> exportCards(const std::string& driveRoot, std::string_view name,
                                       const std::function<std::vector<CardPrintData>()>& cards,
                                       const std::function<std::optional<CardExportFormat>()>& askFormat,
                                       Prompter& prompter) {
    if (const auto refused = exportNameNotice(name)) {
        prompter.notify(*refused);
        return std::nullopt;
    }
    const std::string path = exportFilePath(driveRoot, name);
    // Declining the overwrite question stops before any folder is made or any card data is
    // gathered.
    if (fileExists(path) && !prompter.ask({x::Exists, x::ExistsTitle, Icon::Question})) return std::nullopt;
    createFolder(exportFolderPath(driveRoot));
    // The format is asked only after the folder exists, so Cancel leaves the folder in place.
    // cards() runs only once a format is chosen, so Cancel builds no card data.
    const auto format = askFormat();
    if (!format) return std::nullopt;
    if (writeFileAtomic(path, exportCardsText(cards(), *format)) != 0) {
        prompter.notify({x::CannotWrite, x::CannotWriteTitle, Icon::Critical});
        return std::nullopt;
    }
    tellSaved(prompter, "The export file", path, nullptr);
    // The path is returned only after tellSaved has reported the saved file.
    return path;
}

}  // namespace qvl
