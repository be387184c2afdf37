// A program folder with cards and employee files, and a "drive" to back it
// up to, for the backup and restore tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "maintenance/backup.h"
#include "store/card.h"
#include "store/employee.h"
#include "store/files.h"
#include "support/temp_folder.h"

namespace qvl::test {

// `records` whole card records, each filled with `fill`.
inline std::string cardBytes(int records, char fill) {
    return std::string(static_cast<size_t>(records) * kCardRecordLength, fill);
}

// An employee file of 200 slots with the given slots in use.
inline std::string employeeBytes(std::initializer_list<int> inUse) {
    std::string bytes(static_cast<size_t>(kEmployeeSlots) * kEmployeeRecordLength, ' ');
    for (int slot = 1; slot <= kEmployeeSlots; ++slot)
        putI16(bytes, static_cast<size_t>(slot - 1) * kEmployeeRecordLength, 0);
    for (int slot : inUse) putI16(bytes, static_cast<size_t>(slot - 1) * kEmployeeRecordLength, -1);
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
