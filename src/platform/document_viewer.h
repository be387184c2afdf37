// Documents shown by the desktop's own viewer (xdg-open behind
// QDesktopServices), for the program guide.
#pragma once

#include "clock/program_guide.h"

namespace qvl {

class DesktopDocumentViewer final : public DocumentViewer {
public:
    [[nodiscard]] bool open(const std::string& path) override;
};

}  // namespace qvl
