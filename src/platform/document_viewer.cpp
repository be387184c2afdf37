#include "platform/document_viewer.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace qvl {

bool DesktopDocumentViewer::open(const std::string& path) {
    // A file URL: the viewer gets the path as a document, never as options
    // or a command.
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace qvl
