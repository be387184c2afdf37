// The folder chooser of a start with --remembered-folder or --choose-folder:
// a word for a first-time owner above the folder list. It only asks; what
// the chosen folder is and whether it is taken is decided by
// chooseProgramFolder.
#pragma once

#include <QDialog>
#include <optional>
#include <string>

class QFileDialog;

namespace qvl {

namespace folder_chooser_text {
inline constexpr const char* Title = "Quorvel Basic - Choose the Program Folder";
inline constexpr const char* Heading = "Where does Quorvel Basic keep your data?";
extern const char* const Explanation;
inline constexpr const char* Accept = "Use This Folder";
}  // namespace folder_chooser_text

class FolderChooserWindow : public QDialog {
    Q_OBJECT
public:
    // Opens in `startAt`, or the nearest folder above it that exists, or
    // the home folder.
    explicit FolderChooserWindow(const std::string& startAt, QWidget* parent = nullptr);

    // The folder chosen (local file name bytes); nothing on Cancel.
    static std::optional<std::string> Ask(const std::string& startAt, QWidget* parent = nullptr);

    QFileDialog* files() const { return files_; }
    const std::optional<std::string>& chosen() const { return chosen_; }

private:
    QFileDialog* files_;
    std::optional<std::string> chosen_;
};

}  // namespace qvl
