// qvl: administration of a program folder from the command line.
#include <cstdio>
#include <cstring>
#include <string>

#include "version.h"

namespace {

const char* const kUsage =
    "Usage: qvl [--folder DIR] [--date-order 1|2|3] COMMAND ...\n"
    "\n"
    "Administration of a Quorvel Basic program folder.\n"
    "\n"
    "Options:\n"
    "  --folder DIR        the program folder (default: the current directory)\n"
    "  --date-order 1|2|3  month, day or year first in card dates\n"
    "                      (default: the program's own date order)\n"
    "  --help              show this help\n"
    "  --version           show the program version\n";

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (a == "--version") {
            std::printf("qvl %s\n", qvl::versionString());
            return 0;
        }
    }
    std::fputs(kUsage, stderr);
    return 2;
}
