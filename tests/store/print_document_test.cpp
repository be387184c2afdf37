// The printer choices every printer list offers and the program's default
// printer.
#include <gtest/gtest.h>

#include "store/print_document.h"

using namespace qvl;

namespace {

// A fake print service. printers() returns the names field, systemDefault() returns fallback, and
// print() always succeeds by returning no error text, so each test fills only the fields it needs.
class Printers final : public PrintService {
public:
    std::vector<std::string> names;
    std::string fallback;
    std::vector<std::string> printers() const override { return names; }
    std::string systemDefault() const override { return fallback; }
    std::optional<std::string> print(const PrintDocument&, const PrintTarget&) override { return std::nullopt; }
};

}  // namespace

// With three printers and no limit, the PDF choice comes after all three. A limit of 2 keeps the
// first two printers and still adds the PDF choice, so the limit counts real printers only. An
// empty list still yields the PDF choice alone.
TEST(PrintDocument, ChoicesEndWithThePdfFileAndKeepTheLimit) {
    Printers p;
    p.names = {"A", "B", "C"};
    EXPECT_EQ(printerChoices(p), (std::vector<std::string>{"A", "B", "C", kPdfPrinterChoice}));
    EXPECT_EQ(printerChoices(p, 2), (std::vector<std::string>{"A", "B", kPdfPrinterChoice}));
    p.names.clear();
    EXPECT_EQ(printerChoices(p), (std::vector<std::string>{kPdfPrinterChoice}));
}

TEST(PrintDocument, TheProgramPrinterIsTheSettingWhileThatPrinterIsThere) {
    struct Case {
        std::vector<std::string> installed;
        std::string system, setting, expected;
    } cases[] = {
        {{"Laser", "Inkjet"}, "Laser", "Inkjet", "Inkjet"},
        {{"Laser", "Inkjet"}, "Laser", "Gone", "Laser"},   // removed printer: the system's default
        {{"Laser", "Inkjet"}, "", "", "Laser"},            // no default anywhere: the first
        {{"Laser"}, "Laser", kPdfPrinterChoice, kPdfPrinterChoice},
        {{}, "", "Laser", kPdfPrinterChoice},              // no printers at all: the PDF file
    };
    // Each case builds a fresh fake, so the installed printers and system default of one case
    // cannot leak into the next. The setting is streamed so that a failure names its case.
    for (const Case& c : cases) {
        Printers p;
        p.names = c.installed;
        p.fallback = c.system;
        EXPECT_EQ(programPrinter(p, c.setting), c.expected) << c.setting;
    }
}
