// A program folder with employees' cards written as the program writes
// them, and the time sheet run over it.
#pragma once

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "reports/timesheet.h"
#include "store/card.h"
#include "store/files.h"
#include "support/temp_folder.h"
#include "timecalc/card_builder.h"

namespace qvl::test {

// "08:00 am" for minutes after midnight.
inline std::string clockText(int minutes) {
    const int h = minutes / 60 % 24, m = minutes % 60;
    return fmt::format("{:02}:{:02} {}", h % 12 == 0 ? 12 : h % 12, m, h < 12 ? "am" : "pm");
}

// A card of one employee: thresholds "8/40", $10.00 an hour, overtime
// paid at $15.00, no overtime B.
inline Card employeeCard(const std::string& name, const std::string& number, Date start, int days = 7,
                         int projects = 1) {
    Card c = blankCard(days, projects, start);
    CardRecord& h = c.header();
    h.EmployeeName = name;
    h.EmployeeNumber = number;
    h.SSN = "123-45-6789";
    h.Exemptions = "2";
    h.FilingStatus = "S";
    h.HourlyRate = "10.00";
    h.OvertimeRateA = "15.00";
    h.OvertimeAsComp = "0";
    h.MileageRate = "0.50";
    h.PeriodKey = periodKey(start, start.addDays(days - 1));
    return c;
}

// Worked time on card day `day` of a record: IN at `from`, OUT at `to`
// (minutes after midnight of that day), in pair `pair` (0..5).
inline void work(Card& c, int record, int day, int from, int to, int pair = 0) {
    CardRecord& r = c.records[static_cast<size_t>(record)];
    const std::string date = dayDate(c, day);
    put(r, day, 2 * pair, clockText(from), date);
    put(r, day, 2 * pair + 1, clockText(to), date);
}

// A leave entry ("PHT 08:00") in the compensation slot of card day `day`.
inline void leave(Card& c, int day, const std::string& entry, int k = 0) {
    CardRecord& h = c.header();
    const size_t slot = static_cast<size_t>(kFirstCompSlot + 2 * day + k);
    h.Entries[slot] = entry;
    h.EntryDates[slot] = dayDate(c, day);
}

class SheetFolder {
public:
    TempFolder dir;
    ProgramFolder folder = dir.folder();
    Settings settings;

    // Writes the card into the employee's card folder; its path.
    std::string write(const std::string& cardFolder, Card card) {
        const std::string folderPath = dir.file(std::string(names::Cards) + "/" + cardFolder);
        createFolder(dir.file(names::Cards));
        createFolder(folderPath);
        const Date first = *readCardDate(card.header().DayDates[1], settings.dates);
        const Date last = first.addDays(card.dayCount() - 1);
        const std::string path = folderPath + "/" + cardFileName(first, last, settings.dates);
        EXPECT_EQ(writeCard(path, card), 0);
        return path;
    }

    TimesheetResult run(const TimesheetOptions& o, const std::vector<SheetEmployee>& employees) const {
        return RunTimesheet(folder, employees, o, settings);
    }
};

inline TimesheetOptions sheetOver(Date start, Date end) {
    TimesheetOptions o;
    o.start = start;
    o.end = end;
    return o;
}

inline const SheetEmployee kAnn{"Adams, Ann  101", "AnnAdams101", 1, 0};
inline const SheetEmployee kBob{"Brown, Bob  102", "BobBrown102", 2, 0};

}  // namespace qvl::test
