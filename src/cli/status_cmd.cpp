/*
 * Prints each current employee's last punch as JSON. statusCommand accepts only a help flag,
 * checks the folder and loads the full employee file. It then walks the clock's employee list,
 * reading the record of each listed slot. state turns the punch code into one of four words, and
 * readCardDate decides whether the punch date is today.
 */
#include "cli/status_cmd.h"

#include "cli/cli.h"
#include "cli/json_fields.h"
#include "store/employee.h"
#include "store/files.h"
#include "store/text.h"

namespace qvl::cli {

namespace {

const char* const kStatusHelp =
    "Usage: qvl status\n"
    "\n"
    "Who is in, out or on break, from the last punch each current employee's\n"
    "record holds, as a JSON array in the order of the clock's employee list:\n"
    "\"slot\", \"LastName\", \"FirstName\", \"MiddleInitial\", \"EmployeeNumber\",\n"
    "\"StatusCode\", \"StatusTime\", \"StatusDate\", \"StatusText\" as the file holds\n"
    "them, \"state\" (\"in\", \"out\", \"break\", or \"none\" before the first punch)\n"
    "and \"today\" (the last punch was today).\n";

// What the punch code says: "IN", "OUT", a break code, or nothing yet.
const char* state(const std::string& code) {
    // The code is trimmed and upper-cased before the prefix tests, so " out" reads as out. IN is
    // tested first, and any other non-blank code counts as a break.
    const std::string c = upper(trim(code));
    if (c.empty()) return "none";
    if (c.rfind("IN", 0) == 0) return "in";
    if (c.rfind("OUT", 0) == 0) return "out";
    return "break";
}

}  // namespace

int statusCommand(const std::vector<std::string>& args, size_t at, std::ostream& out, std::ostream& err,
                  const ProgramFolder& folder, const Date& today, const DateFormats& f) {
    // The loop returns on its first argument: help for --help or -h, otherwise a usage error, so a
    // help flag after another argument is never reached.
    for (size_t i = at; i < args.size(); ++i) {
        if (args[i] == "--help" || args[i] == "-h") {
            out << kStatusHelp;
            return kDone;
        }
        err << "qvl: status: unexpected argument '" << args[i] << "'\nTry 'qvl status --help'.\n";
        return kUsage;
    }
    if (!folderExists(folder.root())) {
        err << "qvl: no program folder at " << folder.root() << "\n";
        return kUsage;
    }
    SilentPrompter quiet;
    EmployeeStore employees(folder, quiet);
    employees.LoadEmployeeList(LoadMode::Full);
    // A refused employee file stops the command with kUsage rather than printing an empty list.
    if (employees.refusal()) {
        err << "qvl: " << refusedFileText(names::EmployeeFile, employees.refusal()) << "\n";
        return kUsage;
    }
    Json list = Json::array();
    for (const EmployeeListEntry& e : employees.lists.employees) {
        const EmployeeRecord& r = employees.slots[static_cast<size_t>(e.slot)];
        // When StatusDate does not read as a date in the given formats, today comes out false.
        const auto date = readCardDate(trim(r.StatusDate), f);
        // Names keep their leading blanks and lose trailing ones, while the status fields are
        // trimmed on both sides.
        list.push_back({{"slot", e.slot},
                        {"LastName", latin1ToUtf8(trimRight(r.LastName))},
                        {"FirstName", latin1ToUtf8(trimRight(r.FirstName))},
                        {"MiddleInitial", latin1ToUtf8(trimRight(r.MiddleInitial))},
                        {"EmployeeNumber", latin1ToUtf8(trimRight(r.EmployeeNumber))},
                        {"StatusCode", latin1ToUtf8(trim(r.StatusCode))},
                        {"StatusTime", latin1ToUtf8(trim(r.StatusTime))},
                        {"StatusDate", latin1ToUtf8(trim(r.StatusDate))},
                        {"StatusText", latin1ToUtf8(trimRight(r.StatusText))},
                        {"state", state(r.StatusCode)},
                        {"today", date && *date == today}});
    }
    out << list.dump(2) << "\n";
    return kDone;
}

}  // namespace qvl::cli
