// Opening a document, or a folder in the file manager, with the program the
// desktop uses for its kind (xdg-open behind the window layer's viewer).
#pragma once

#include <string>

namespace qvl {

class DocumentViewer {
public:
    virtual ~DocumentViewer() = default;
    // False when no program could be started for the file or folder.
    [[nodiscard]] virtual bool open(const std::string& path) = 0;
};

}  // namespace qvl
