// Documents shown by the desktop's own viewer (xdg-open behind
// QDesktopServices), for the program guide and the folders of saved files.
#pragma once

#include "store/document_viewer.h"

namespace qvl {

class DesktopDocumentViewer final : public DocumentViewer {
public:
    [[nodiscard]] bool open(const std::string& path) override;
};

}  // namespace qvl
