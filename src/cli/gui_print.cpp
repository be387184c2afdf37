#include "cli/gui_print.h"

#include <QGuiApplication>
#include <cstdlib>
#include <memory>

#include "platform/qt_print_service.h"

namespace qvl::cli {

namespace {

class GuiPrintService final : public PrintService {
public:
    std::vector<std::string> printers() const override { return start().printers(); }
    std::string systemDefault() const override { return start().systemDefault(); }
    [[nodiscard]] std::optional<std::string> print(const PrintDocument& doc, const PrintTarget& target) override {
        return start().print(doc, target);
    }

private:
    // Painting text needs a GUI application; a command has no window, so
    // it runs on the offscreen platform unless told otherwise.
    QtPrintService& start() const {
        if (!QCoreApplication::instance()) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
            // Qt's own remarks (a missing runtime folder, fonts) are no
            // concern of the command's user; its errors come back as texts.
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
                if (type == QtFatalMsg) std::abort();
            });
            static int argc = 1;
            static char name[] = "qvl";
            static char* argv[] = {name, nullptr};
            app_ = std::make_unique<QGuiApplication>(argc, argv);
        }
        return service_;
    }

    mutable std::unique_ptr<QGuiApplication> app_;
    mutable QtPrintService service_;
};

}  // namespace

std::unique_ptr<PrintService> makeGuiPrintService() { return std::make_unique<GuiPrintService>(); }

}  // namespace qvl::cli
