// The card archive: old card files moved out of "QVLCards" into
// "Card Archive" (same card folder and file name), so that the program's
// many card searches stay fast, and moved back when they are needed.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "store/datetime.h"
#include "store/format.h"
#include "store/program_folder.h"
#include "store/prompter.h"

namespace qvl {

// Cards younger than this many days are never archived.
inline constexpr int kArchiveAgeDays = 60;

// The latest archive date allowed today.
Date latestArchiveDate(const Date& today);

// One card file: its card folder's name and its file name.
struct ArchiveCard {
    std::string folder;
    std::string file;
    bool operator==(const ArchiveCard&) const = default;
};

// The start date of a card file name: the text before the first "-",
// trimmed, read as a card date. Closed cards carry their start the same way.
std::optional<Date> cardStartDate(const std::string& fileName, const DateFormats& f);
// The start and end dates of a card file name, a closed card's name read
// as its creation name: the end is the text between the first "-" and
// ".crd".
std::optional<std::pair<Date, Date>> cardNameRange(const std::string& fileName, const DateFormats& f);

// The "*.crd" files in every folder of `root` ("QVLCards" or "Card Archive").
std::vector<ArchiveCard> listCardFiles(const std::string& root);

// "Find Cards to Archive": the cards of "QVLCards" that start before
// `archiveDate` (a card starting on it stays).
std::vector<ArchiveCard> findCardsToArchive(const ProgramFolder& folder, const Date& archiveDate,
                                            const DateFormats& f);

// A card left where it was, and why.
struct SkippedCard {
    ArchiveCard card;
    enum class Why { InUse, NameTaken, Failed, NoLocks } why = Why::Failed;
    int error = 0;  // the errno of a failed copy, check or delete
};

struct MoveOutcome {
    std::vector<ArchiveCard> moved;
    std::vector<SkippedCard> skipped;
};

// Moves each card from "QVLCards" to "Card Archive". A card a station holds
// open is skipped; each move takes the card's lock for its duration, so
// that no station opens it half-moved. The copy is read back and compared
// (size and bytes) before the original is deleted. A card of the same name
// already in the archive is never replaced: when it holds the same bytes,
// the original is only deleted; otherwise the card stays and is named.
MoveOutcome archiveCards(const ProgramFolder& folder, const std::vector<ArchiveCard>& cards);

// "Review Archive": the earliest start and latest end date of the archived
// cards; nothing when the archive holds no card with dates.
std::optional<std::pair<Date, Date>> archiveDateRange(const ProgramFolder& folder, const DateFormats& f);

// The archived cards whose start date lies in from..to (both included).
std::vector<ArchiveCard> findCardsToRetrieve(const ProgramFolder& folder, const Date& from, const Date& to,
                                             const DateFormats& f);

// "Transfer": moves the cards back into "QVLCards" with their folder and
// file names, checked the same way. A card of the same name in "QVLCards"
// (in any letter case) is never replaced: the archived card stays.
MoveOutcome retrieveCards(const ProgramFolder& folder, const std::vector<ArchiveCard>& cards);

// The dates of the archive panels: "mmmm dd, yyyy" as the program sets
// them, and the calendar's "December 5, 2026"; both read back.
std::string archiveDateText(const Date& d);
std::string calendarDateText(const Date& d);
std::optional<Date> readArchiveDateText(const std::string& text);

namespace archive_text {
extern const char* const ArchiveExplanation1;
extern const char* const ArchiveExplanation2;
extern const char* const ArchiveExplanation3;
inline constexpr const char* ArchivePrior = "Archive cards prior to  :";
inline constexpr const char* NoCardsTitle = " No Cards to Archive";
extern const char* const NoCards;
// The first question, for n cards, and its title.
Notice foundQuestion(size_t n);
inline constexpr const char* SureTitle = "Move Cards to Archive Folder";
extern const char* const Sure;
extern const char* const RetrieveExplanation;
inline constexpr const char* Contains = "Archive contains cards from";
inline constexpr const char* SelectDates = "Select dates to transfer";
inline constexpr const char* To = "to";
inline constexpr const char* NoDates = "No Dates Available";
inline constexpr const char* NothingInRangeTitle = " No Cards to Transfer";
extern const char* const NothingInRange;
// What a move left where it was, one line a card; empty when nothing was
// left. `retrieving` words the reasons for the way back.
std::string skippedReport(const std::vector<SkippedCard>& skipped, bool retrieving);
inline constexpr const char* SkippedTitle = " Cards Not Moved";
// The end of a transfer: how many cards came back.
std::string transferred(size_t n);
inline constexpr const char* TransferredTitle = " Transfer Complete";
}  // namespace archive_text

}  // namespace qvl
