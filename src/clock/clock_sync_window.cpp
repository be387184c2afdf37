/*
 * Builds a frameless, always-on-top splash window that stacks a title, a status line and the
 * program version in one column, drawn with the shared dialog look. The constructor's flag picks
 * the status line: the clock-sync text when the security settings were found, else the loading
 * text.
 */
#include "clock/clock_sync_window.h"

#include <QLabel>
#include <QVBoxLayout>

#include "clock/time_sync.h"
#include "ui/look.h"
#include "version.h"

namespace qvl {

Form21::Form21(bool securityFound, QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName("Form21");
    ui::applyDialogLook(this);
    auto* title = new QLabel("Quorvel Basic", this);
    title->setFont(ui::font(16, true));
    auto* text = new QLabel(securityFound ? time_sync_text::Synchronizing : time_sync_text::Loading, this);
    text->setObjectName("Label1");
    text->setFont(ui::font(11));
    auto* version = new QLabel(QString("Version ") + versionString(), this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(28, 20, 28, 20);
    layout->addWidget(title);
    layout->addWidget(text);
    layout->addWidget(version);
    // The border rule is added to the sheet that applyDialogLook set. The #Form21 selector matches
    // only the object name set above, so the labels inside do not get a border.
    setStyleSheet(styleSheet() + "#Form21 { border: 2px solid #c9a14a; }");
}

}  // namespace qvl
