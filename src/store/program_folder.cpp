/*
 * Builds every program-folder path from a root that always ends in "/", matching each joined
 * path's letter case against what is on disk. This computer's files live in a folder under the
 * computer root, named by the computer name after safeComponent.
 */
#include "store/program_folder.h"

#include "store/files.h"

namespace qvl {

ProgramFolder::ProgramFolder(std::string root, std::string computer)
    : root_(std::move(root)), computer_(safeComponent(computer.empty() ? "COMPUTER" : computer)) {
    // An empty root becomes the current folder, so back() below is never called on an empty
    // string.
    if (root_.empty()) root_ = "./";
    if (root_.back() != '/') root_ += '/';
}

std::string ProgramFolder::path(std::string_view relative) const {
    return resolveCase(root_ + std::string(relative));
}

std::string ProgramFolder::computerFolder() const {
    return path(std::string(names::ComputerRoot) + "/" + computer_);
}

std::string ProgramFolder::computerFile(std::string_view name) const {
    return resolveCase(computerFolder() + std::string(name));
}

void ProgramFolder::ensureComputerFolder() const { qvl::createFolder(computerFolder()); }

bool ProgramFolder::exists(std::string_view relative) const { return fileExists(path(relative)); }

bool ProgramFolder::folderExists(std::string_view relative) const { return qvl::folderExists(path(relative)); }

void ProgramFolder::createFolder(std::string_view relative) const { qvl::createFolder(path(relative)); }

}  // namespace qvl
