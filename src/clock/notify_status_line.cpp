/*
 * One label shows two states on a paper strip: progress in the title-bar ink, and an outcome in
 * the sent or failed ink. Each call replaces the style, text and tooltip, then shows the label.
 */
#include "clock/notify_status_line.h"

#include "messages/notify_mail.h"
#include "ui/look.h"

namespace qvl {

namespace {

// Six hex digits padded with zeros, so 0x00A000 becomes "#00a000".
QString colourOf(uint32_t rgb) { return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')); }

// Dark text on a paper strip, readable over the clock window's dark ground.
QString styleFor(const QString& ink) {
    return QStringLiteral("color: %1; background: %2; border-radius: 6px; padding: 2px 14px;")
        .arg(ink, QLatin1String(ui::colour::Paper));
}

}  // namespace

NotifyStatusLine::NotifyStatusLine(QWidget* parent) : QLabel(parent) {
    setObjectName(QStringLiteral("notifyStatus"));
    setFont(ui::font(11, true));
    setAlignment(Qt::AlignCenter);
    // A Maximum horizontal policy keeps the strip no wider than its text.
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
    hide();
}

void NotifyStatusLine::showProgress(const QString& caption) {
    setStyleSheet(styleFor(QLatin1String(ui::colour::TitleBar)));
    setText(caption);
    // Clears the failure reason an earlier outcome left on the tooltip.
    setToolTip(QString());
    show();
}

void NotifyStatusLine::showOutcome(bool sent, const QString& status, const QString& error) {
    setStyleSheet(styleFor(colourOf(sent ? kNotifySentColor : kNotifyFailedColor)));
    setText(status);
    setToolTip(error);
    show();
}

void NotifyStatusLine::mousePressEvent(QMouseEvent*) { hide(); }

}  // namespace qvl
