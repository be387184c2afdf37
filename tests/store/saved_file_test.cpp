// Where a saved file went: the notice with its full path, the offer to
// open its folder where people may leave the clock, and the print service
// that says it for every PDF file and for nothing else.
#include <gtest/gtest.h>

#include "store/saved_file.h"

namespace qvl {
namespace {

// A fake viewer that records every path it is asked to open and returns works, so a test can make
// the file manager fail to start.
struct Folders final : DocumentViewer {
    bool works = true;
    std::vector<std::string> opened;
    bool open(const std::string& path) override {
        opened.push_back(path);
        return works;
    }
};

// A fake print service with one printer. print() returns whatever error text the test sets, and
// none by default.
struct Printer final : PrintService {
    std::optional<std::string> error;
    std::vector<std::string> printers() const override { return {"Office"}; }
    std::string systemDefault() const override { return "Office"; }
    std::optional<std::string> print(const PrintDocument&, const PrintTarget&) override { return error; }
};

// Without a viewer, only the notice with the full path is shown, with the title " File Saved", and
// no question is asked.
TEST(SavedFile, ThePathIsSaidAndTheFolderOfferedOnlyWhereTheClockMayBeLeft) {
    ScriptedPrompter p;
    tellSaved(p, "The PDF file", "/home/ann/Sheets/week 49.pdf", nullptr);
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(p.shown[0].text, "The PDF file was written to:\n\n/home/ann/Sheets/week 49.pdf");
    EXPECT_EQ(p.shown[0].title, " File Saved");

    Folders folders;
    // The scripted answers are used in order: No to the first offer, Yes to the second, and Yes to
    // the third, where the viewer then fails.
    p.answers = {false, true, true};
    tellSaved(p, "The PDF file", "/home/ann/Sheets/week 49.pdf", &folders);  // No
    EXPECT_TRUE(folders.opened.empty());
    EXPECT_EQ(p.shown.back().text,
              "The PDF file was written to:\n\n/home/ann/Sheets/week 49.pdf\n\nOpen the folder that holds it?");
    tellSaved(p, "The PDF file", "/home/ann/Sheets/week 49.pdf", &folders);  // Yes
    EXPECT_EQ(folders.opened, std::vector<std::string>{"/home/ann/Sheets"});
    // When the viewer fails, two prompts are expected: the offer, then a message naming the
    // folder. The folder of "/week 49.pdf" is "/", so the root is what the viewer is asked to
    // open.
    const size_t before = p.shown.size();
    folders.works = false;
    tellSaved(p, "The PDF file", "/week 49.pdf", &folders);  // Yes, and no file manager starts
    ASSERT_EQ(p.shown.size(), before + 2);
    EXPECT_EQ(folders.opened.back(), "/");
    EXPECT_EQ(p.shown.back().text, "No file manager could be started on this computer.\n\nThe folder is /");
}

TEST(SavedFile, ThePrintServiceTellsOnlyOfPdfFilesThatWereWritten) {
    auto printer = std::make_shared<Printer>();
    ScriptedPrompter p;
    // This wraps the fake printer. Printing to a named printer shows nothing. A target with only a
    // file path counts as a PDF file and gets the saved notice, unless the wrapped print returns
    // an error, which is passed back with no notice.
    TellingPrintService service(printer, p, nullptr);
    EXPECT_EQ(service.printers(), std::vector<std::string>{"Office"});
    EXPECT_FALSE(service.print({}, PrintTarget{"Office", ""}));
    EXPECT_TRUE(p.shown.empty());
    EXPECT_FALSE(service.print({}, PrintTarget{"", "/tmp/sheet.pdf"}));
    ASSERT_EQ(p.shown.size(), 1u);
    EXPECT_EQ(p.shown[0].text, "The PDF file was written to:\n\n/tmp/sheet.pdf");
    printer->error = "The disk is full.";
    EXPECT_EQ(service.print({}, PrintTarget{"", "/tmp/sheet.pdf"}), "The disk is full.");
    EXPECT_EQ(p.shown.size(), 1u);
}

}  // namespace
}  // namespace qvl
