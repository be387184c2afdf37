// The time sheet on paper and on a drive: the printed pages' columns,
// headings and cut, the export dialog's drives, name checks, overwrite
// question and failure.
#include <gtest/gtest.h>

#include <filesystem>

#include "reports/export_target.h"
#include "reports/timesheet_print.h"
#include "store/files.h"
#include "support/temp_folder.h"

namespace qvl::test {
namespace {

namespace col = sheet_columns;

// The number defaults to 0, so a line made without one never marks a section end.
ListingLine line(std::string text, int number = 0) { return {std::move(text), number}; }

// The first text on the page that matches exactly is returned, or null when there is none.
const PrintText* find(const PrintPage& page, const std::string& text) {
    for (const PrintText& t : page.texts)
        if (t.text == text) return &t;
    return nullptr;
}

TEST(TimesheetPrint, FullPagesPutFieldsAtTheirColumnEndsUnderTheHeading) {
    const std::vector<ListingLine> full = {
        line("\tAdams, Ann\t \t \t Period : Dec 07 2026  -  Dec 13 2026\t "),
        line("\t \tRegular :\t40:30\t$ 405.00\tN/A"),
        line("\tno second tab"),
        line("\t" + std::string(160, '='), 3),
    };
    const PrintDocument doc = printFullSheet(full, "  Harbour Bakery ", "Time Sheet");
    ASSERT_EQ(doc.pages.size(), 1u);
    const PrintPage& p = doc.pages[0];
    // The surrounding spaces of "  Harbour Bakery " are trimmed before it is printed.
    const PrintText* company = find(p, "Harbour Bakery");
    ASSERT_TRUE(company);
    EXPECT_EQ(company->x, col::Field1 - col::Margin);
    const PrintText* heading = find(p, "Page 1 of 1");
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->align, PrintAlign::Right);
    // The heading is right-aligned at the last column end and shares the company line's height.
    EXPECT_EQ(heading->x, 11000 - col::Margin);
    EXPECT_EQ(heading->y, company->y);

    // Field 1 at the left, fields 2..5 right-aligned at 5700, 7150, 8900 and 11000.
    const struct {
        const char* text;
        int x;
        PrintAlign align;
    } placed[] = {{"Regular :", 5700, PrintAlign::Right},
                  {"40:30", 7150, PrintAlign::Right},
                  {"$ 405.00", 8900, PrintAlign::Right},
                  {"N/A", 11000, PrintAlign::Right},
                  {"Adams, Ann", 430, PrintAlign::Left}};
    for (const auto& c : placed) {
        const PrintText* t = find(p, c.text);
        ASSERT_TRUE(t) << c.text;
        // Every x is the column position shifted left by the margin.
        EXPECT_EQ(t->x, c.x - col::Margin) << c.text;
        EXPECT_EQ(t->align, c.align) << c.text;
        EXPECT_EQ(t->pointSize, 10);
        EXPECT_FALSE(t->bold);
    }
    EXPECT_GT(find(p, "Regular :")->y, heading->y);
    // A line without a second tab is not printed as that text.
    EXPECT_FALSE(find(p, "no second tab"));
    // The double line: two rules from the first column to the last.
    ASSERT_EQ(p.lines.size(), 2u);
    for (const PrintRule& r : p.lines) {
        EXPECT_EQ(r.x1, col::Field1 - col::Margin);
        EXPECT_EQ(r.x2, 11000 - col::Margin);
        EXPECT_EQ(r.y1, r.y2);
        EXPECT_GT(r.y1, find(p, "Regular :")->y);
    }
    // The two rules at different heights form the double line under the section.
    EXPECT_NE(p.lines[0].y1, p.lines[1].y1);
}

// Printing follows cutPages' three pages. Page 2's 70 lines exceed one sheet, so 4 sheets come
// out, and the two sheets of page 2 carry the same "Page 2 of 3".
TEST(TimesheetPrint, PagesFollowTheCutAndALongSectionGoesOnUnderTheSameHeading) {
    // Sections ending at lines 40, 75, 110 and 130: pages of 1, 2 and 1
    // sections. Page 2's 70 lines need a second sheet, headed as the first.
    std::vector<ListingLine> full;
    for (int i = 0; i < 130; ++i) full.push_back(line("\tline " + std::to_string(i) + "\tx"));
    // Each section end is marked with the number equal to its zero-based index, as the listing
    // does.
    for (int end : {40, 75, 110, 130}) full[static_cast<size_t>(end - 1)].number = end - 1;
    const PrintDocument cut = printFullSheet(full, "", "Time Sheet");
    ASSERT_EQ(cut.pages.size(), 4u);
    EXPECT_TRUE(find(cut.pages[0], "Page 1 of 3"));
    EXPECT_TRUE(find(cut.pages[0], "line 39"));
    EXPECT_TRUE(find(cut.pages[1], "Page 2 of 3"));
    EXPECT_TRUE(find(cut.pages[1], "line 40"));
    EXPECT_TRUE(find(cut.pages[2], "Page 2 of 3"));
    EXPECT_TRUE(find(cut.pages[2], "line 109"));
    EXPECT_TRUE(find(cut.pages[3], "Page 3 of 3"));
    EXPECT_TRUE(find(cut.pages[3], "line 110"));

    // One section of 100 lines: one page of the cut, two sheets of paper,
    // both headed "Page 1 of 1", no line lost.
    std::vector<ListingLine> longOne;
    for (int i = 0; i < 100; ++i) longOne.push_back(line("\tline " + std::to_string(i) + "\tx"));
    longOne.back().number = 99;
    const PrintDocument sheets = printFullSheet(longOne, "", "Time Sheet");
    ASSERT_EQ(sheets.pages.size(), 2u);
    for (const PrintPage& p : sheets.pages) EXPECT_TRUE(find(p, "Page 1 of 1"));
    // The sheet break falls exactly at LinesPerSheet. Sheet 1 ends with line LinesPerSheet - 1 and
    // sheet 2 starts with LinesPerSheet.
    EXPECT_TRUE(find(sheets.pages[0], "line " + std::to_string(col::LinesPerSheet - 1)));
    EXPECT_TRUE(find(sheets.pages[1], "line " + std::to_string(col::LinesPerSheet)));
    EXPECT_TRUE(find(sheets.pages[1], "line 99"));

    // An empty listing prints the page frame only.
    const PrintDocument empty = printFullSheet({}, "Harbour Bakery", "Time Sheet");
    ASSERT_EQ(empty.pages.size(), 1u);
    EXPECT_TRUE(find(empty.pages[0], "Page 1 of 1"));
}

// Condensed fields are trimmed ("101 " prints as "101") and set at 430, 6700, 8800 and 11000. In
// the mileage line, the empty cell between miles and fees does not push the fees past 11000. No
// page heading is printed.
TEST(TimesheetPrint, CondensedLinesAreTrimmedAtTheirThreeColumns) {
    const PrintDocument doc = printCondensedSheet(
        {line("\tAdams, Ann   101 \tREG 40:30\tOTA 1:00\tOTB 0:00", 1),
         line("\tBrown, Bob   102\tAll Projects\t012\t\t6.00\t   ", 1)},
        "Mileage Sheet");
    ASSERT_EQ(doc.pages.size(), 1u);
    const PrintPage& p = doc.pages[0];
    const struct {
        const char* text;
        int x;
    } placed[] = {{"Adams, Ann   101", 430}, {"REG 40:30", 6700}, {"OTA 1:00", 8800}, {"OTB 0:00", 11000},
                  {"All Projects", 6700},   {"012", 8800},       {"6.00", 11000}};
    for (const auto& c : placed) {
        const PrintText* t = find(p, c.text);
        ASSERT_TRUE(t) << c.text;
        EXPECT_EQ(t->x, c.x - col::Margin) << c.text;
    }
    EXPECT_FALSE(find(p, "Page 1 of 1"));
}

// Home comes first, labelled with its path. Of the mount lines, only the USB stick and /home are
// listed. Left out are proc, the root, tmpfs, the mount the writable check rejects, and the
// repeated USB line. The "\040" in the mount table is the escape for a space.
TEST(ExportTarget, DrivesAreHomeAndTheWritableMountedFileSystems) {
    const char* mounts =
        "proc /proc proc rw 0 0\n"
        "/dev/sda1 / ext4 rw 0 0\n"
        "tmpfs /run/user/1000 tmpfs rw 0 0\n"
        "/dev/sdb1 /media/ann/USB\\040STICK vfat rw 0 0\n"
        "/dev/sdc1 /mnt/readonly ext4 ro 0 0\n"
        "/dev/sda2 /home ext4 rw 0 0\n"
        "/dev/sdb1 /media/ann/USB\\040STICK vfat rw 0 0\n";
    const auto drives = storageDrives("/home/ann", mounts, [](const std::string& p) { return p != "/mnt/readonly"; });
    ASSERT_EQ(drives.size(), 3u);
    EXPECT_EQ(drives[0].root, "/home/ann");
    EXPECT_EQ(drives[0].label, "Home (/home/ann)");
    EXPECT_EQ(drives[1].root, "/media/ann/USB STICK");
    EXPECT_EQ(drives[2].root, "/home");
}

TEST(ExportTarget, NamesThatAreRefused) {
    const struct {
        const char* name;
        bool ok;
    } cases[] = {{"payroll", true}, {"Week 49", true}, {"..x", true},   {"", false},   {"   ", false},
                 {"9th week", false}, {"a/b", false},  {"../x", false}, {".", false}, {"..", false}};
    // Empty and blank names, a leading digit, a slash, "." and ".." are refused; "..x" passes.
    for (const auto& c : cases) EXPECT_EQ(validExportName(c.name), c.ok) << '"' << c.name << '"';
    EXPECT_EQ(exportPath("/media/usb/", "payroll"), "/media/usb/QVL Timesheets/payroll.txt");
    // The file goes in a "QVL Timesheets" folder under the drive root with ".txt" added. A
    // trailing slash on the root is not doubled.
    EXPECT_EQ(exportPath("/", "payroll"), "/QVL Timesheets/payroll.txt");
}

TEST(ExportTarget, WritesAsksBeforeOverwritingAndSaysWhenItCannot) {
    TempFolder dir;
    const StorageDrive drive{"usb", dir.path()};
    const std::string file = dir.file("QVL Timesheets/payroll.txt");
    ScriptedPrompter p;
    // A refused name writes nothing.
    EXPECT_FALSE(writeTimesheetExport(drive, "1st", "x", p));
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(p.shown[0].title, "Invalid File Name");
    EXPECT_EQ(p.shown[0].text, "      You have entered an invalid file name.");
    EXPECT_FALSE(std::filesystem::exists(dir.file("QVL Timesheets")));

    // The folder is made; the text written as given, and where it went said.
    EXPECT_TRUE(writeTimesheetExport(drive, "payroll", "first\r\n", p));
    EXPECT_EQ(readWholeFile(file), "first\r\n");
    ASSERT_EQ(p.shown.size(), 2u);
    EXPECT_EQ(p.shown[1].text, "The time sheet was written to:\n\n" + file);

    // An existing file: No keeps it, Yes overwrites it.
    p.answers = {false, true};
    EXPECT_FALSE(writeTimesheetExport(drive, "payroll", "second\r\n", p));
    EXPECT_EQ(p.shown.back().title, "File Name Already Exists");
    EXPECT_EQ(readWholeFile(file), "first\r\n");
    EXPECT_TRUE(writeTimesheetExport(drive, "payroll", "second\r\n", p));
    EXPECT_EQ(readWholeFile(file), "second\r\n");

    // A drive where the folder cannot be made: "Unable Create File".
    TempFolder blocked;
    // A plain file takes the folder's name, so the folder cannot be created there; writeFileAtomic
    // returns 0 on success.
    ASSERT_EQ(writeFileAtomic(blocked.file("QVL Timesheets"), "a file, not a folder"), 0);
    ScriptedPrompter q;
    EXPECT_FALSE(writeTimesheetExport({"x", blocked.path()}, "payroll", "text", q));
    ASSERT_EQ(q.shown.size(), 1u);
    EXPECT_EQ(q.shown[0].title, "Unable Create File");
    EXPECT_EQ(q.shown[0].icon, Icon::Critical);
}

}  // namespace
}  // namespace qvl::test
