// A program folder with cards and employee files, and a "drive" to back it
// up to, for the backup and restore tests.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "maintenance/backup.h"
#include "store/card.h"
#include "store/employee.h"
#include "store/files.h"
#include "support/temp_folder.h"

namespace qvl {
// How gtest shows a problem of a backup.
inline void PrintTo(const BackupProblem& p, std::ostream* os) { *os << '"' << p.name << ": " << p.why << '"'; }
}  // namespace qvl

namespace qvl::test {

// The file name of the test card of week `n`: the weeks run from Sunday,
// March 2, 2025, in the month-first date order.
inline std::string weekCard(int n) {
    const Date first = Date{2025, 3, 2}.addDays(7 * n);
    return cardFileName(first, first.addDays(6), DateFormats::forCode('1'));
}

// A sound card of week `week` (see weekCard) with `records` projects, told
// apart from others by `fill` in its comment.
inline std::string cardBytes(int records, char fill, int week = 0) {
    const DateFormats f = DateFormats::forCode('1');
    Card c;
    CardRecord& h = c.header();
    const Date first = Date{2025, 3, 2}.addDays(7 * week);
    h.EmployeeName = "Lee , Ann ";
    for (int d = 1; d <= 7; ++d) h.DayDates[static_cast<size_t>(d)] = formatDate(first.addDays(d - 1), f.card);
    h.PeriodKey = periodKey(first, first.addDays(6));
    h.LastDayIndex = 6;
    h.EmployeeComment = std::string(10, fill);
    h.Entries[0] = "08:00 am";
    h.EntryDates[0] = h.DayDates[1];
    c.records.resize(static_cast<size_t>(records));
    for (int p = 0; p < records; ++p) c.records[static_cast<size_t>(p)].ProjectName = p == 0 ? "General Purpose" : "Dock";
    return qvl::cardBytes(c);
}

// An employee file of 200 slots with the given slots in use, each by an
// employee numbered as the slot.
inline std::string employeeBytes(std::initializer_list<int> inUse) {
    std::string bytes(static_cast<size_t>(kEmployeeSlots) * kEmployeeRecordLength, ' ');
    for (int slot = 1; slot <= kEmployeeSlots; ++slot)
        putI16(bytes, static_cast<size_t>(slot - 1) * kEmployeeRecordLength, 0);
    for (int slot : inUse) {
        EmployeeRecord r = EmployeeRecord::fromBytes(std::string(kEmployeeRecordLength, ' '));
        r.coded = false;
        r.InUse = -1;
        r.LastName = "Worker";
        r.EmployeeNumber = std::to_string(slot);
        r.PIN = "1234";
        codeEmployeeRecord(r, true);
        bytes.replace(static_cast<size_t>(slot - 1) * kEmployeeRecordLength, kEmployeeRecordLength, r.toBytes());
    }
    return bytes;
}

class BackupFixture : public ::testing::Test {
protected:
    TempFolder program;
    TempFolder drive;
    ProgramFolder folder = program.folder();
    DateFormats formats = DateFormats::forCode('1');
    DateTime now = DateTime::make(Date{2025, 3, 7}, 21, 5, 3);

    void card(const std::string& relative, const std::string& bytes) {
        createFolder(program.file("QVLCards/" + relative.substr(0, relative.find('/'))));
        writeBytes(program.file("QVLCards/" + relative), bytes);
    }

    BackupResult backup(BackupData data = BackupData::All) {
        return createBackup(folder, drive.path(), data, now, formats);
    }
};

}  // namespace qvl::test
