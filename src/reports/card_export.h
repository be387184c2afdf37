// Cards as text: the export file for spreadsheets or a text editor
// (tab-delimited or plain, blanks padding fixed widths), and the plain
// e-mail text of a card written to the computer folder for "Email Cards".
// Lines end with carriage return and line feed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "reports/card_print_data.h"
#include "store/program_folder.h"
#include "store/prompter.h"

namespace qvl {

enum class CardExportFormat { Tabs, Plain };

// The export text of one card view, and of several one after the other.
std::string exportCardText(const CardPrintData& card, CardExportFormat format);
std::string exportCardsText(const std::vector<CardPrintData>& cards, CardExportFormat format);

// The e-mail text of one card view.
std::string emailCardText(const CardPrintData& card);
// The computer folder's "QVLemail.txt".
std::string emailTextPath(const ProgramFolder& folder);
// Deletes the e-mail text file and writes it anew with the text of
// `cards`; 0 or an errno.
[[nodiscard]] int writeEmailText(const ProgramFolder& folder, const std::vector<CardPrintData>& cards);

// The export button of the print window: the name checked (its notice
// shown), an existing file's question (No stops), the format asked through
// `askFormat` (nothing: Cancel stops), the "QVL Timesheets" folder made on
// the drive, then the text of `cards()` written (staged and renamed, so a
// failed write leaves an old file as it was; its failure told). Returns
// the path written, or nothing when the export stopped.
std::optional<std::string> exportCards(const std::string& driveRoot, std::string_view name,
                                       const std::function<std::vector<CardPrintData>()>& cards,
                                       const std::function<std::optional<CardExportFormat>()>& askFormat,
                                       Prompter& prompter);

namespace card_export_text {
inline constexpr const char* ExistsTitle = "File Already Exists";
inline constexpr const char* Exists = "A file already exist with this name.        \n\nDo want to overwrite it ?";
inline constexpr const char* CannotWriteTitle = "Unable Create File";
inline constexpr const char* CannotWrite =
    "Cannot write to this file.\n\nFile with this name is currently being accessed by another program.";
// The format question: Yes tab-delimited, No plain, Cancel nothing.
inline constexpr const char* FormatTitle = " Export Data";
inline constexpr const char* FormatQuestion =
    "Time Card data can be exported as a tab delimited text file that can be read \n"
    "by most spreadsheet programs or as a a plain text file that can be loaded \n"
    "into a text editor such as Notepad and formatted by you.\n\n"
    "Do you want to export this data as a tab de-limited text file ?\n\n"
    "YES\t  export to a tab de-limited text file.\n\n"
    "NO\t  export to a plain text file.\n\n"
    "CANCEL\t  do not export data.\n";
inline constexpr const char* EmailFile = "QVLemail.txt";
inline constexpr const char* NoFilingStatus = "No Filing Status";
// The e-mail's identification line names the exemptions with this caption.
inline constexpr const char* ExemptionsCaption = "     Exemptions :";
}  // namespace card_export_text

}  // namespace qvl
