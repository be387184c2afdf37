/*
 * Writes the time sheet's listing lines as tab-delimited text, each line ending in carriage return
 * and line feed. The full export walks the full listing page by page as cutPages cuts it. It drops
 * dashed rules, turns double rules and tabless lines into empty lines, and leaves out each line's
 * leading empty field. The condensed export rebuilds each condensed line as a 52-character name
 * column plus six hour columns read back from its "REG", "OTA" and "OTB" fields, and sums those
 * columns for the final line. On the mileage sheet the condensed export uses a miles-and-fee
 * layout instead.
 */
#include "reports/timesheet_export.h"

#include <fmt/format.h>

#include <array>
#include <optional>

#include "reports/timesheet_pages.h"
#include "store/text.h"

namespace qvl {

namespace {

constexpr const char* kEol = "\r\n";

// A field past the end reads as empty, so a short line still yields every column.
std::string fieldAt(const std::vector<std::string>& f, size_t i) { return i < f.size() ? f[i] : std::string(); }

// The fields from `i` on, as they stand with their tabs.
std::string restFrom(const std::vector<std::string>& f, size_t i) {
    // Empty when `i` is at or past the last field.
    std::string out;
    for (size_t k = i; k < f.size(); ++k) {
        if (k > i) out += '\t';
        out += f[k];
    }
    return out;
}

// A text longer than `width` is kept whole, not cut.
std::string padTo(std::string s, size_t width) {
    if (s.size() < width) s.append(width - s.size(), ' ');
    return s;
}

// Right-aligns by padding on the left: "12" in 5 gives "   12". A longer text comes back
// unchanged.
std::string rightIn(const std::string& s, size_t width) {
    return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

// Hours and part of an hour text ("40:30", "40.50").
std::pair<std::string, std::string> splitHours(const std::string& text) {
    // Splits at the first colon, else at the first point: "40:30" gives "40" and "30", and "40"
    // gives "40" and "".
    size_t at = text.find(':');
    if (at == std::string::npos) at = text.find('.');
    if (at == std::string::npos) return {text, ""};
    return {text.substr(0, at), text.substr(at + 1)};
}

// The hours of a condensed field: "REG 40:30" (an employee) or "40:30 REG"
// (the totals), for the kinds REG, OTA and OTB (0, 1, 2).
std::optional<std::pair<int, std::string>> kindHours(const std::string& field) {
    static constexpr std::array<const char*, 3> kinds = {"REG", "OTA", "OTB"};
    const std::string f = trim(field);
    for (int k = 0; k < 3; ++k) {
        const std::string kind = kinds[static_cast<size_t>(k)];
        // The suffix form drops the kind and the character before it, so "40:30 REG" gives kind 0
        // and "40:30". Both forms need more than four characters, so a bare "REG" matches neither
        // and gives nullopt.
        if (f.size() > 4 && f.compare(f.size() - 3, 3, kind) == 0) return std::pair{k, trim(f.substr(0, f.size() - 4))};
        if (f.size() > 4 && f.compare(0, 4, kind + " ") == 0) return std::pair{k, trim(f.substr(4))};
    }
    return std::nullopt;
}

// A spacer line with the same column count as the condensed rows: 52 spaces for the name, then six
// two-space columns.
std::string fillerLine() {
    std::string s(52, ' ');
    for (int i = 0; i < 6; ++i) s += "\t  ";
    return s;
}

}  // namespace

std::string exportFullSheet(const std::vector<ListingLine>& full, int hrFormat, SheetKind kind) {
    std::string out;
    for (const SheetPage& page : cutPages(full)) {
        for (const std::string& line : page.lines) {
            // Dashed rules are dropped from the export altogether.
            if (line.find("---------") != std::string::npos) continue;
            if (line.find("====") != std::string::npos || line.find('\t') == std::string::npos) {
                out += kEol;
                continue;
            }
            // Field 0 is the empty text before the first tab and is never written.
            const std::vector<std::string> f = splitFields(line);
            std::string hours = fieldAt(f, 3);
            // With minutes the hours column becomes two: the heading becomes "Hrs.\tMins" and
            // "40:30" becomes "40\t30". A value with no colon gets an empty minutes column, so the
            // later columns stay aligned.
            if (hrFormat != 1 && kind == SheetKind::Hours) {
                if (hours.find("Hours") != std::string::npos) {
                    hours = "Hrs.\tMins";
                } else {
                    const size_t colon = hours.find(':');
                    hours = colon == std::string::npos ? hours + "\t"
                                                       : hours.substr(0, colon) + "\t" + hours.substr(colon + 1);
                }
            }
            out += fieldAt(f, 1) + "\t" + fieldAt(f, 2) + "\t" + hours + "\t" + fieldAt(f, 4) + "\t" + restFrom(f, 5);
            out += kEol;
        }
    }
    return out;
}

std::string exportCondensedSheet(const std::vector<ListingLine>& condensed, int hrFormat, SheetKind kind) {
    std::string out;
    // hrFormat 1 writes each kind as one decimal column; any other value writes hours and minutes
    // apart.
    const bool minutes = hrFormat != 1;
    std::array<long long, 6> sums{};
    // The mileage totals line names itself in its second field.
    const std::string totalsName =
        kind == SheetKind::Mileage ? std::string(32, ' ') : std::string(35, ' ') + "Time Sheet Totals";
    for (size_t i = 0; i < condensed.size(); ++i) {
        const std::vector<std::string> f = splitFields(condensed[i].text);
        // The final line is written as the totals line: it gets a filler line above it and the
        // totals name in place of a name.
        const bool last = i + 1 == condensed.size();
        const std::string name = fieldAt(f, 1);
        if (name.find("------------------") != std::string::npos || name.find("TIME SHEET") != std::string::npos)
            continue;
        if (last) out += fillerLine() + kEol;
        const std::string first = last ? totalsName : padTo(name, 52);

        if (kind == SheetKind::Mileage) {
            std::string v1 = fieldAt(f, 2);
            for (char& c : v1)
                if (c == '\t') c = ' ';
            std::string rest = restFrom(f, 4);
            for (char& c : rest)
                if (c == '\t') c = ' ';
            const std::string text = condensed[i].text;
            // The heading and the lines naming "Mileage" keep 48 characters of the name column;
            // other lines keep 34 and put two spaces before the fee. On an employee line the
            // fields after the miles are "", the fee and "   ", so `rest` trims to the fee alone.
            const bool plain = text.find("Condensed") == std::string::npos && text.find("Mileage") == std::string::npos;
            out += (plain ? first.substr(0, 34) : first.substr(0, 48)) + "\t" + trim(v1) + "\t" +
                   rightIn(trim(fieldAt(f, 3)), 10) + "\t" + (plain ? "  " : "") + rightIn(trim(rest), 10) + kEol;
            continue;
        }

        std::array<std::string, 6> cols;
        cols.fill(" ");
        if (i == 0) cols = {"REG", "", "OTA", "", "OTB", ""};
        if (i == 1) cols = {"Hrs", minutes ? "Mins" : " ", "Hrs", minutes ? "Mins" : " ", "Hrs", minutes ? "Mins" : " "};
        if (i > 1) {
            for (size_t k = 2; k < f.size(); ++k) {
                const auto hours = kindHours(f[k]);
                if (!hours) continue;
                // For example, "OTA 2:15" puts "2" in column 2 and "15" in column 3.
                const auto [h, part] = splitHours(hours->second);
                cols[static_cast<size_t>(2 * hours->first)] = h;
                cols[static_cast<size_t>(2 * hours->first + 1)] = part;
            }
        }
        // With minutes the final line's own values are replaced by the column sums, so 30 and 45
        // minutes show as 75.
        if (last && minutes) {
            // The totals: each column the sum of that column above it
            // (minutes are not carried into hours).
            for (size_t c = 0; c < 6; ++c) cols[c] = std::to_string(sums[c]);
        } else if (i > 1) {
            for (size_t c = 0; c < 6; ++c) sums[c] += static_cast<long long>(val(cols[c]));
        }
        out += first;
        if (minutes) {
            for (const std::string& c : cols) out += "\t" + c;
        } else {
            // Decimal format rejoins each pair with a point ("40" and "50" give "40.50") and adds
            // an empty column after it, so the line still has six columns. Headings join with a
            // space, and an empty pair shows " ".
            for (size_t k = 0; k < 3; ++k) {
                const std::string& h = cols[2 * k];
                const std::string& part = cols[2 * k + 1];
                std::string joined;
                if (i < 2)
                    joined = h + " " + part;
                else if (trim(h).empty() && trim(part).empty())
                    joined = " ";
                else
                    joined = h + "." + part;
                out += "\t" + joined + "\t ";
            }
        }
        out += kEol;
    }
    // Nothing is written for an empty listing. Otherwise a closing filler line follows, and on the
    // hours sheet two footer heading lines.
    if (!condensed.empty()) {
        out += fillerLine() + kEol;
        if (kind == SheetKind::Hours) {
            const std::string pad(52, ' ');
            out += pad + "\tREG\t \tOTA\t \tOTB\t " + kEol;
            out += pad + "\tHours\t \tHours\t \tHours\t " + kEol;
        }
    }
    return out;
}

}  // namespace qvl
