#include "store/alarms.h"

#include <vector>

#include "store/files.h"
#include "store/text.h"

namespace qvl {

namespace {

// Splits on commas and line ends; a quoted value keeps its commas.
std::vector<std::string> splitValues(const std::string& text) {
    std::vector<std::string> out;
    std::string cur;
    bool quoted = false, any = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
        } else if (!quoted && (c == ',' || c == '\n' || c == '\r')) {
            if (c == '\r') continue;
            if (any || !cur.empty() || c == ',') out.push_back(trim(cur));
            cur.clear();
            any = false;
        } else {
            cur += c;
        }
    }
    if (any || !trim(cur).empty()) out.push_back(trim(cur));
    return out;
}

}  // namespace

AlarmTable LoadAlarms(const ProgramFolder& folder) {
    AlarmTable t;
    const auto text = readWholeFile(folder.path(names::Alarms), kMaxGrowingFileBytes);
    if (!text) return t;
    const std::vector<std::string> v = splitValues(*text);
    size_t i = 0;
    // Reading stops at the first value that is missing or not a number
    // where a number belongs; every value read before it stays, also the
    // sound and time of an alarm whose on flag is bad.
    auto number = [&](int& into) {
        if (i >= v.size()) return false;
        const auto n = parseInt(v[i]);
        if (!n) return false;
        into = static_cast<int>(*n);
        ++i;
        return true;
    };
    // An on flag is 0 or 1; anything else is as unreadable as a word, and
    // the alarm stays off.
    auto flag = [&](int& into) {
        int n = 0;
        if (i >= v.size() || !number(n)) return false;
        if (n != 0 && n != 1) return false;
        into = n;
        return true;
    };
    for (Alarm& a : t.alarms) {
        if (i >= v.size()) return t;
        a.sound = v[i++];
        if (i >= v.size()) return t;
        a.time = v[i++];
        if (!flag(a.on)) return t;
    }
    if (!number(t.repeatCount)) return t;
    for (int& d : t.weekdays)
        if (!number(d)) return t;
    number(t.visual);
    return t;
}

int SaveAlarms(const ProgramFolder& folder, const AlarmTable& t) {
    std::string out;
    for (const Alarm& a : t.alarms) out += a.sound + "\n" + a.time + "\n" + std::to_string(a.on ? 1 : 0) + "\n";
    out += std::to_string(t.repeatCount) + "\n";
    for (int d : t.weekdays) out += std::to_string(d) + "\n";
    out += std::to_string(t.visual ? 1 : 0) + "\n";
    return writeFileAtomic(folder.path(names::Alarms), out);
}

}  // namespace qvl
