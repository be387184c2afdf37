#include "cli/card_print_cmd.h"

namespace qvl::cli {

CardPrintCmdResult cardPrintCommand(const std::vector<std::string>&, const CardPrintCmdOptions&, const Settings&,
                                    const Date&) {
    return {};
}
CardPrintCmdResult cardExportCommand(const std::vector<std::string>&, const CardPrintCmdOptions&, const Settings&,
                                     const Date&) {
    return {};
}

}  // namespace qvl::cli
