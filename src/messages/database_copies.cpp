#include "messages/database_copies.h"

#include <algorithm>

#include "store/files.h"

namespace qvl {

std::vector<std::string> employeeDatabaseCopies(const ProgramFolder& folder) {
    std::vector<std::string> names;
    for (const std::string& name : listMatching(folder.root(), "*EDB.dat")) {
        if (name.size() <= 8) continue;
        names.push_back(name.substr(0, name.size() - 8));
    }
    // The names start with the date, year first: the reverse of the
    // folder's order puts the newest copy at the top.
    std::reverse(names.begin(), names.end());
    return names;
}

}  // namespace qvl
