/*
 * Parses a command's arguments against OptionRules into an OptionSet. readOptions walks the
 * arguments once, sorting each into help, positional words, single options or repeatable lists,
 * and stops at the first problem. Callers then read the results through value and list.
 */
#include "cli/options.h"

#include <algorithm>

namespace qvl::cli {

namespace {

bool listed(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

std::optional<std::string> OptionSet::value(const std::string& name) const {
    const auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> OptionSet::list(const std::string& name) const {
    const auto it = lists.find(name);
    return it == lists.end() ? std::vector<std::string>{} : it->second;
}

std::optional<std::string> readOptions(const std::vector<std::string>& args, size_t from, const OptionRules& rules,
                                       OptionSet& out) {
    for (size_t i = from; i < args.size(); ++i) {
        const std::string& s = args[i];
        if (rules.helpFlag && (s == "--help" || s == "-h")) {
            out.help = true;
            continue;
        }
        if (s.size() <= 2 || s.compare(0, 2, "--") != 0) {
            out.positional.push_back(s);
            continue;
        }
        std::string name = s.substr(2), value;
        const size_t eq = name.find('=');
        if (eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            return "--" + name + " needs a value";
        }
        // A name in both rule lists counts as repeatable. On a problem the function returns at
        // once and leaves out partly filled.
        if (listed(rules.repeatable, name)) {
            out.lists[name].push_back(std::move(value));
        } else if (!listed(rules.single, name)) {
            return "unknown option --" + name;
        } else if (!out.values.emplace(name, std::move(value)).second) {
            return "--" + name + " is given twice";
        }
    }
    return std::nullopt;
}

}  // namespace qvl::cli
