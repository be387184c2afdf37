// Reading a launcher (".desktop" file) back the way a desktop does: a key's
// value, its string escapes undone, and an Exec value split into arguments.
#pragma once

#include <string>
#include <vector>

namespace qvl::test {

// The value of `key` in `text`; "(missing)" when there is none.
inline std::string desktopValue(const std::string& text, const std::string& key) {
    const size_t at = ("\n" + text).find("\n" + key + "=");
    if (at == std::string::npos) return "(missing)";
    const size_t start = at + key.size() + 1;
    return text.substr(start, text.find('\n', start) - start);
}

// "\s", "\n", "\t", "\r" and "\\" undone.
inline std::string desktopUnescape(const std::string& v) {
    std::string out;
    for (size_t i = 0; i < v.size(); ++i) {
        if (v[i] != '\\' || i + 1 == v.size()) {
            out += v[i];
            continue;
        }
        switch (v[++i]) {
            case 's': out += ' '; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case '\\': out += '\\'; break;
            default: out += '\\', out += v[i];
        }
    }
    return out;
}

// The arguments of an Exec value: blanks separate, double quotes group with
// '"', '`', '$' and '\' escaped inside them, and "%%" is one '%'.
inline std::vector<std::string> desktopExecArguments(const std::string& value) {
    const std::string line = desktopUnescape(value);
    std::vector<std::string> args;
    std::string cur;
    bool quoted = false, any = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '\\' && i + 1 < line.size() && std::string("\"`$\\").find(line[i + 1]) != std::string::npos)
                cur += line[++i];
            else if (c == '"')
                quoted = false;
            else
                cur += c;
        } else if (c == '"') {
            quoted = any = true;
        } else if (c == ' ') {
            if (any) args.push_back(cur);
            cur.clear();
            any = false;
        } else {
            cur += c;
            any = true;
        }
        if (c == '%' && i + 1 < line.size() && line[i + 1] == '%') ++i;
    }
    if (any) args.push_back(cur);
    return args;
}

}  // namespace qvl::test
