// Reading a command's options: "--name value" or "--name=value", every
// option with a value, and the positional arguments between them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace qvl::cli {

struct OptionRules {
    std::vector<std::string> single;      // options given at most once
    std::vector<std::string> repeatable;  // options that may be given again
    bool helpFlag = false;                // "--help" and "-h" ask for help (else they are read as options)
};

struct OptionSet {
    std::map<std::string, std::string> values;              // the single options given
    std::map<std::string, std::vector<std::string>> lists;  // the repeatable ones, in order
    std::vector<std::string> positional;
    bool help = false;

    std::optional<std::string> value(const std::string& name) const;
    std::vector<std::string> list(const std::string& name) const;
};

// Reads args[from...] into `out`. Returns the problem when they cannot be
// read: "--NAME needs a value", "unknown option --NAME" or "--NAME is given
// twice". A lone "--" is positional.
[[nodiscard]] std::optional<std::string> readOptions(const std::vector<std::string>& args, size_t from,
                                                     const OptionRules& rules, OptionSet& out);

}  // namespace qvl::cli
