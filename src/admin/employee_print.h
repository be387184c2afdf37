// What "Print" puts on paper for an employee: twelve lines of captions and
// values per employee, four employees to a page. The window draws them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "store/employee.h"
#include "store/settings.h"

namespace qvl {

// Page geometry in twips.
namespace employee_print {
inline constexpr int Top = 300;
inline constexpr int LineGap = 30;             // besides the line height
inline constexpr int Column1End = 2400;        // caption right-aligned to here, then " : "
inline constexpr int Column2End = 7800;
inline constexpr int Column2ValueEnd = 8650;   // lines 9..12: value right-aligned to here
inline constexpr int NoteAt = 8800;
inline constexpr int BlockGap = 600;
inline constexpr int BlocksPerPage = 4;
inline constexpr const char* Font = "Arial";
inline constexpr int FontPoints = 9;
}  // namespace employee_print

struct PrintLine {
    std::string caption1, value1;  // caption1 empty: nothing in column 1
    std::string caption2, value2;  // caption2 empty: nothing in column 2
    std::string note;
    bool value2RightAligned = false;  // lines 9..12
};

struct EmployeePrintBlock {
    int slot = 0;
    std::array<PrintLine, 12> lines;
    // Leave balances table (answers 16 and 18): the leave name and its
    // earned, used and balance as hours with two decimals ("Comp Time"
    // last); empty otherwise.
    std::vector<std::array<std::string, 4>> leave;
};

// The print choice's answer: 8 every current employee, 10 the selected
// one; 16 and 18 the same with the leave balances.
struct PrintChoice {
    bool all = false;
    bool withLeave = false;
};
std::optional<PrintChoice> printChoiceOf(int answer);

// `labels` names the leave kinds (null: their default names).
EmployeePrintBlock printBlock(const EmployeeRecord& r, int slot, const Settings& settings, bool withLeave,
                              const Labels* labels = nullptr);
// The blocks of an answer: `slots` of the current list in list order, or
// only `selectedSlot`.
std::vector<EmployeePrintBlock> printBlocks(const EmployeeStore& store, const std::vector<int>& slots,
                                            int selectedSlot, const PrintChoice& choice, const Settings& settings,
                                            const Labels* labels = nullptr);

}  // namespace qvl
