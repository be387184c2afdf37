// The printers of the qvl command: Qt's printing, started on the offscreen
// platform the first time something is printed (no display needed).
#pragma once

#include <memory>

#include "store/print_document.h"

namespace qvl::cli {

std::unique_ptr<PrintService> makeGuiPrintService();

}  // namespace qvl::cli
