/*
 * Shows a dialog that explains the program folder above an embedded, non-native Qt folder list,
 * and returns the folder the user accepts. The constructor opens the list at a folder that exists,
 * hides the file-type line and turns the list's selection into the dialog's accept. Ask runs it
 * modally and returns the chosen path as local file-name bytes, or nothing on cancel.
 */
#include "clock/folder_chooser_window.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/look.h"

namespace qvl {

namespace folder_chooser_text {
const char* const Explanation =
    "Quorvel Basic keeps all of your business's time cards, employees and settings in one "
    "program folder. Every computer that runs the clock uses the same folder.\n\n"
    "\u2022  Already using Quorvel Basic? Choose its program folder (on a workstation, the "
    "host/server's shared folder).\n"
    "\u2022  Starting out? Make a new, empty folder with the new folder button above the list "
    "and choose it: the program then asks for its first settings.\n\n"
    "The folder is remembered. To choose another one later, start the program with --choose-folder.";
}  // namespace folder_chooser_text

namespace t = folder_chooser_text;

namespace {

// Walks up from the path, cleaned and made absolute against the current directory, until it
// reaches a folder that exists. For example, a missing /srv/data/old gives /srv/data when that
// exists. Nothing given, or reaching the root (whose path() is itself) without a folder, gives the
// home folder.
QString startFolder(const std::string& startAt) {
    if (startAt.empty()) return QDir::homePath();
    QString path = QDir::cleanPath(QDir(QFile::decodeName(startAt.c_str())).absolutePath());
    while (!QFileInfo(path).isDir()) {
        const QString up = QFileInfo(path).path();
        if (up == path) return QDir::homePath();
        path = up;
    }
    return path;
}

}  // namespace

FolderChooserWindow::FolderChooserWindow(const std::string& startAt, QWidget* parent) : QDialog(parent) {
    setObjectName("FolderChooserWindow");
    setWindowTitle(QString::fromUtf8(t::Title));
    ui::applyDialogLook(this);

    auto* explanation = new QLabel(QString::fromUtf8(t::Explanation), this);
    explanation->setObjectName("explanation");
    explanation->setWordWrap(true);
    explanation->setFont(ui::font(11));

    // The folder list is Qt's own, in this window rather than the desktop's
    // dialog, so the explanation stays beside it.
    files_ = new QFileDialog(this);
    files_->setObjectName("files");
    // Qt::Widget makes the file dialog a child laid out inside this window instead of a separate
    // top-level window.
    files_->setWindowFlags(Qt::Widget);
    files_->setOption(QFileDialog::DontUseNativeDialog);
    files_->setOption(QFileDialog::ShowDirsOnly);
    files_->setFileMode(QFileDialog::Directory);
    files_->setLabelText(QFileDialog::Accept, QString::fromUtf8(t::Accept));
    files_->setLabelText(QFileDialog::FileName, QStringLiteral("Folder:"));
    files_->setDirectory(startFolder(startAt));
    // Only folders are chosen: the file type line says nothing.
    for (const char* name : {"fileTypeCombo", "fileTypeLabel"})
        if (auto* w = files_->findChild<QWidget*>(QLatin1String(name))) w->hide();
    // The path becomes local file-name bytes before accept, so chosen() is already set when exec
    // returns.
    connect(files_, &QFileDialog::fileSelected, this, [this](const QString& path) {
        chosen_ = QFile::encodeName(path).toStdString();
        accept();
    });
    // Cancel in the list ends the whole dialog only while no folder has been chosen, so a choice
    // already recorded stands.
    connect(files_, &QFileDialog::rejected, this, [this] {
        if (!chosen_) reject();
    });

    auto* body = new QVBoxLayout;
    body->setContentsMargins(18, 12, 18, 12);
    body->setSpacing(10);
    body->addWidget(explanation);
    body->addWidget(files_, 1);
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(ui::makeBanner(QString::fromUtf8(t::Heading),
                                   style()->standardIcon(QStyle::SP_DirHomeIcon).pixmap(28, 28), this));
    root->addLayout(body, 1);
    resize(820, 600);
}

std::optional<std::string> FolderChooserWindow::Ask(const std::string& startAt, QWidget* parent) {
    FolderChooserWindow w(startAt, parent);
    if (w.exec() != QDialog::Accepted) return std::nullopt;
    return w.chosen();
}

}  // namespace qvl
