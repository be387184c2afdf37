// A fresh program folder for one test, removed afterwards.
#pragma once

#include <string>

#include "store/program_folder.h"

namespace qvl::test {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }  // no trailing "/"
    std::string file(const std::string& relative) const { return path_ + "/" + relative; }
    ProgramFolder folder(const std::string& computer = "TESTPC") const { return ProgramFolder(path_, computer); }

private:
    std::string path_;
};

void writeBytes(const std::string& path, const std::string& bytes);
std::string readBytes(const std::string& path);

// Runs the second-station helper with COMPUTERNAME set; see station.cpp.
class Station {
public:
    Station(const std::string& computer, const std::string& args);
    ~Station();
    // The next line the station printed ("" at its end).
    std::string readLine();
    // Waits for the station to end; its exit status.
    int wait();
    void kill();
    int pid() const { return pid_; }

private:
    int pid_ = -1;
    int out_ = -1;
    std::string pending_;
};

}  // namespace qvl::test
