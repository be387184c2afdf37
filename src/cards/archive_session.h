// What the two archive panels decide: "Archive Time Cards" (the archive
// date, its questions and the move) and "Retrieve Archived Time Cards"
// (the archive's date range, the dates to transfer and the move back).
#pragma once

#include <optional>
#include <string>

#include "cards/calendar.h"
#include "cards/card_archive.h"
#include "store/program_folder.h"
#include "store/prompter.h"

namespace qvl {

class ArchiveSession {
public:
    ArchiveSession(const ProgramFolder& folder, const DateFormats& dates, const Date& today, Prompter& prompter);

    // The label after "Archive cards prior to  :".
    const std::string& dateText() const { return dateText_; }
    // The calendar's dates in its archive date mode, and what it picked.
    CalendarDates calendarDates() const;
    void picked(const std::string& text) { dateText_ = text; }
    const Date& today() const { return today_; }

    // "Find Cards to Archive": finds, asks twice and moves; the cards left
    // where they were are named afterwards. The number moved.
    size_t findAndArchive();

private:
    const ProgramFolder& folder_;
    DateFormats dates_;
    Date today_;
    Prompter& prompter_;
    std::string dateText_;
};

class RetrieveSession {
public:
    RetrieveSession(const ProgramFolder& folder, const DateFormats& dates, const Date& today, Prompter& prompter);

    // "Review Archive".
    void review();
    const std::string& containsFrom() const { return containsFrom_; }
    const std::string& containsTo() const { return containsTo_; }
    const std::string& transferFrom() const { return transferFrom_; }
    const std::string& transferTo() const { return transferTo_; }
    bool calendarsEnabled() const { return calendars_; }
    bool transferEnabled() const { return transferEnabled_; }

    // The calendar's dates in its transfer modes, and what it picked.
    CalendarDates calendarDates() const;
    void pickedFrom(const std::string& text);
    void pickedTo(const std::string& text);
    const Date& today() const { return today_; }

    // "Transfer": moves back the archived cards that start within the
    // chosen dates and tells how many came back and which stayed. The
    // number moved.
    size_t transfer();

private:
    const ProgramFolder& folder_;
    DateFormats dates_;
    Date today_;
    Prompter& prompter_;
    std::string containsFrom_, containsTo_, transferFrom_, transferTo_;
    bool calendars_ = false;
    bool transferEnabled_ = false;
};

}  // namespace qvl
