// One scratch program folder per fuzzing process, for the code that reads
// files by path; removed when the process ends.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace qvl::fuzz {

inline const std::string& scratchFolder() {
    static const std::string path = [] {
        char name[] = "/tmp/qvl-fuzz-XXXXXX";
        const char* made = mkdtemp(name);
        if (!made) std::abort();
        std::string p = made;
        static const std::string removeAtExit = p;
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(removeAtExit, ec);
        });
        return p;
    }();
    return path;
}

// Writes `bytes` to `relative` in the scratch folder, creating its folders.
inline std::string putFile(const std::string& relative, std::string_view bytes) {
    const std::filesystem::path path = std::filesystem::path(scratchFolder()) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) std::abort();
    return path.string();
}

}  // namespace qvl::fuzz
