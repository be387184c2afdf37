// Window pieces the program's own dialogs share: text conversion at the
// edge between byte text and Qt, sizes in twips, the common look (fonts,
// colours, buttons, icons), a draggable title line and the notice sound.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QPushButton>
#include <QString>

#include "store/prompter.h"

namespace qvl::ui {

// Byte text (Latin-1) to Qt and back. Line breaks written as "\r\n" or a
// lone "\r" become "\n". Characters outside Latin-1 become "?".
QString latin1(std::string_view bytes);
std::string toLatin1(const QString& text);

// Twips to pixels at 15 twips a pixel.
constexpr int twips(int t) { return t / 15; }

namespace colour {
inline constexpr const char* TitleBar = "#1f3b57";
inline constexpr const char* TitleText = "#ffffff";
inline constexpr const char* Warning = "#b3261e";
inline constexpr const char* Accent = "#c9a14a";
inline constexpr const char* Paper = "#f8f6f0";
inline constexpr const char* Ink = "#1b1f24";
}  // namespace colour

// The program's font at a given point size.
QFont font(int pointSize, bool bold = false);

// The stylesheet of the program's dialogs: paper background, ink text,
// rounded buttons with a clear focus and pressed state.
QString dialogStyle();
// Applies the dialog style to `w` and its children.
void applyDialogLook(QWidget* w);

// A push button with the program's size; the primary one (the answer most
// people give) is filled. The button never becomes the dialog's default
// button: each dialog decides itself what Enter does.
QPushButton* makeButton(const QString& caption, const char* objectName, QWidget* parent, bool primary = false);
// A button of the clock window: the style's standard icon of `icon` at
// `iconSize` pixels before the caption, and the pointing hand.
QPushButton* iconButton(int icon, const QString& caption, const char* objectName, QWidget* parent, int iconSize = 20);

// The band across the top of a dialog: the title-bar colour with the accent
// line under it, an optional symbol and a heading (object name "heading").
QWidget* makeBanner(const QString& heading, const QPixmap& symbol, QWidget* parent);

// The symbol of a notice kind, drawn in the program's colours; Icon::None
// gives a null icon.
QIcon noticeIcon(Icon kind);
// A padlock drawn in the program's colours, for the password prompt.
QPixmap padlockPixmap(int size);
// The program's own icon: a time card with a clock face, in the program's
// colours (window icon and desktop launcher).
QPixmap programIconPixmap(int size);
QIcon programIcon();

// A title line that moves its window when dragged, as the borderless
// message window has no frame of its own.
class TitleLine : public QLabel {
public:
    explicit TitleLine(const QString& text, QWidget* parent = nullptr);
    void setWarning(bool warning);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    QPoint grab_;
    bool dragging_ = false;
};

// Dialogs play "notify.wav" or "TCSound1.wav" of the program folder when
// they open. The program installs a player that knows the folder and the
// station's sound setting; without one, dialogs stay silent (tests).
using NoticeSoundPlayer = std::function<void(const char* fileName)>;
void setNoticeSoundPlayer(NoticeSoundPlayer player);
void playNoticeSound(const char* fileName);

inline constexpr const char* kNotifySound = "notify.wav";
inline constexpr const char* kClockSound = "TCSound1.wav";

}  // namespace qvl::ui
