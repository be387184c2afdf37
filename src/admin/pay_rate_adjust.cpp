#include "admin/pay_rate_adjust.h"

#include "store/employee.h"

namespace qvl {

PayRateAdjustments adjustmentsOf(const EmployeeRecord&) { return {}; }
void putAdjustments(const PayRateAdjustments&, EmployeeRecord&) {}
std::string adjustmentCaption(const PayRateAdjustment&) { return {}; }
PraDefaults readPraDefaults(const ProgramFolder&, int) { return {}; }
int writePraDefaults(const ProgramFolder&, int, const PraDefaults&) { return 0; }

std::optional<PayRateAdjustPanel> PayRateAdjustPanel::open(int p, const PayRateAdjustments& current, const std::string&,
                                                           std::vector<std::string> holidayNames, Prompter& prompter) {
    return PayRateAdjustPanel(p, current, 0, std::move(holidayNames), prompter);
}
PayRateAdjustPanel::PayRateAdjustPanel(int p, const PayRateAdjustments& current, double rate,
                                       std::vector<std::string> holidays, Prompter& prompter)
    : p_(p), all_(current), v_(current[p]), rate_(rate), holidayNames_(std::move(holidays)), prompter_(&prompter) {}
std::string PayRateAdjustPanel::title() const { return {}; }
void PayRateAdjustPanel::setAmount(const std::string&) {}
void PayRateAdjustPanel::setPercent(const std::string&) {}
bool PayRateAdjustPanel::setDay(int, bool) { return false; }
bool PayRateAdjustPanel::setHoliday(int, bool) { return false; }
PayRateAdjustments PayRateAdjustPanel::apply() const { return all_; }
void PayRateAdjustPanel::loadDefaults(const ProgramFolder&) {}
bool PayRateAdjustPanel::saveDefaults(const ProgramFolder&) { return false; }

}  // namespace qvl
