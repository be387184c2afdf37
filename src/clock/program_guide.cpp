/*
 * Looks for the program guide PDF in an ordered list of folders and asks the document viewer to
 * open the first regular file found. guidePlaces builds the list, skipping empty folders;
 * findGuide walks it in order; showGuide returns no notice on success, and otherwise a notice that
 * either lists every place searched or gives the found path when the viewer could not start.
 */
#include "clock/program_guide.h"

#include <sys/stat.h>

namespace qvl {

namespace {

// Avoids a doubled separator: "/opt/qvl/" gives "/opt/qvl/QVLBasicGuide.pdf", as does "/opt/qvl".
std::string joined(const std::string& dir, const char* name) {
    if (dir.empty() || dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

// stat follows links, so a link to a file counts; a folder or missing entry by that name is passed
// over.
bool isRegularFile(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace

std::vector<std::string> guidePlaces(const std::string& programFolder, const std::string& dataDir,
                                     const std::string& buildDir) {
    std::vector<std::string> places;
    for (const std::string* dir : {&programFolder, &dataDir, &buildDir})
        if (!dir->empty()) places.push_back(joined(*dir, kGuideFileName));
    return places;
}

// Without both build-time directory macros, only the program folder's copy is searched.
std::vector<std::string> guidePlaces(const std::string& programFolder) {
#if defined(QVL_DATA_DIR) && defined(QVL_GUIDE_BUILD_DIR)
    return guidePlaces(programFolder, QVL_DATA_DIR, QVL_GUIDE_BUILD_DIR);
#else
    return guidePlaces(programFolder, "", "");
#endif
}

std::optional<std::string> findGuide(const std::vector<std::string>& places) {
    for (const std::string& place : places)
        if (isRegularFile(place)) return place;
    return std::nullopt;
}

std::optional<Notice> showGuide(const std::vector<std::string>& places, DocumentViewer& viewer) {
    const std::optional<std::string> guide = findGuide(places);
    if (!guide) {
        std::string text = std::string("The program guide \"") + kGuideFileName + "\" was not found.\n\nLooked in:";
        // Each searched place goes on its own indented line; with no places, the list after
        // "Looked in:" is empty.
        for (const std::string& place : places) text += "\n    " + place;
        return Notice{text, guide_text::Title, Icon::Exclamation};
    }
    if (!viewer.open(*guide))
        return Notice{"No program to show PDF documents could be started on this computer.\n\n"
                      "The program guide is " + *guide + " ; open it with any PDF viewer, or install one "
                      "(for example evince or okular).",
                      guide_text::Title, Icon::Exclamation};
    return std::nullopt;
}

}  // namespace qvl
