/*
 * Runs a Python SMTP server script under the first python that can import aiosmtpd, as a child
 * process, and reads back what it stores. The constructor builds the arguments, makes a
 * self-signed certificate when STARTTLS is wanted, forks the child with its stdin and stdout on
 * pipes, and learns the port from the child's first output line. Any failure along the way leaves
 * port_ at 0. The destructor closes the child's input and reaps it. received() polls the mail
 * folder for numbered message and envelope files.
 */
#include "support/local_smtp.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace qvl::test {

namespace {

// The python that has aiosmtpd: the system's first (the package installs
// there), then whatever python3 the PATH finds.
std::string python() {
    // Static, so the probe runs at most once per process; the result is empty when neither
    // candidate can import aiosmtpd.
    static const std::string found = [] {
        for (const char* p : {"/usr/bin/python3", "python3"}) {
            const std::string cmd = std::string(p) + " -c 'import aiosmtpd' >/dev/null 2>&1";
            if (std::system(cmd.c_str()) == 0) return std::string(p);
        }
        return std::string();
    }();
    return found;
}

// The whole file as bytes; a file that cannot be opened gives an empty string.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

bool LocalSmtp::available() { return !python().empty(); }

LocalSmtp::LocalSmtp(const SmtpServerOptions& options) {
    // Without such a python nothing is started and port_ stays 0, so running() is false.
    if (!available()) return;
    std::vector<std::string> args{python(), QVL_SMTP_SERVER_SCRIPT, "--folder", dir_.file("mail")};
    ::mkdir(dir_.file("mail").c_str(), 0700);
    if (!options.user.empty()) args.insert(args.end(), {"--user", options.user, "--password", options.password});
    if (options.startTls) {
        const std::string make = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=127.0.0.1"
                                 " -addext subjectAltName=IP:127.0.0.1 -keyout '" + dir_.file("key.pem") +
                                 "' -out '" + certificate() + "' >/dev/null 2>&1";
        // When openssl fails, the server is not started.
        if (std::system(make.c_str()) != 0) return;
        args.insert(args.end(), {"--cert", certificate(), "--key", dir_.file("key.pem")});
    }
    // `in` carries the parent's writes to the child's stdin; `out` carries the child's stdout back
    // to the parent.
    int in[2], out[2];
    if (::pipe(in) != 0) return;
    if (::pipe(out) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return;
    }
    pid_ = ::fork();
    // The child closes the parent's pipe ends so that closing stdin_ in the parent gives it
    // end-of-file.
    if (pid_ == 0) {
        ::dup2(in[0], 0);
        ::dup2(out[1], 1);
        // Its log (warnings, refused handshakes) goes to a file beside the mail.
        const int log = ::open(dir_.file("server.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (log >= 0) ::dup2(log, 2);
        ::close(in[1]);
        ::close(out[0]);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    stdin_ = in[1];
    FILE* f = ::fdopen(out[0], "r");
    char line[64] = {};
    // Blocks until the first line or end-of-file; a line other than "PORT n" leaves port_ at 0.
    if (f && std::fgets(line, sizeof line, f)) std::sscanf(line, "PORT %d", &port_);
    if (f) std::fclose(f);
}

LocalSmtp::~LocalSmtp() {
    if (stdin_ >= 0) ::close(stdin_);  // the server ends when its input closes
    if (pid_ > 0) {
        // Fifty checks 100 ms apart give the server about five seconds to exit before SIGKILL.
        for (int i = 0; i < 50; ++i) {
            if (::waitpid(pid_, nullptr, WNOHANG) == pid_) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

std::vector<ReceivedMail> LocalSmtp::received(size_t atLeast) const {
    std::vector<ReceivedMail> mails;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    for (;;) {
        mails.clear();
        // Messages are numbered from 1 and read until the first missing .eml, so a gap hides any
        // later ones.
        for (int n = 1;; ++n) {
            const std::string base = dir_.file("mail/" + std::to_string(n));
            if (::access((base + ".eml").c_str(), F_OK) != 0) break;
            ReceivedMail m;
            m.text = slurp(base + ".eml");
            std::istringstream env(slurp(base + ".env"));
            for (std::string line; std::getline(env, line);) {
                // rfind at position 0 tests for the prefix; substr drops the 10-character "MAIL
                // FROM " label.
                if (line.rfind("MAIL FROM ", 0) == 0) m.from = line.substr(10);
                if (line.rfind("RCPT TO ", 0) == 0) m.rcpt.push_back(line.substr(8));
            }
            mails.push_back(std::move(m));
        }
        // With atLeast 0 the first scan is returned at once.
        if (mails.size() >= atLeast || std::chrono::steady_clock::now() > until) return mails;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

int closedPort() {
    // Binding to port 0 lets the kernel pick a free loopback port, which is read back and released
    // without listening; 0 is returned when bind or getsockname fails.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    int port = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
        ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &len) == 0)
        port = ntohs(a.sin_port);
    ::close(s);  // bound but never listening, and now closed
    return port;
}

}  // namespace qvl::test
