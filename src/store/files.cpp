/*
 * Wraps POSIX calls for the program folder's files, and most entry points first pass their path
 * through resolveCase so that a name differing only in letter case still finds an existing file.
 * Whole-file writes stage their bytes in a file named by temporaryName beside the target, write it
 * with writeAll, optionally fsync it, and rename it into place. createFileNoReplace and
 * renameNoReplace use a no-replace rename with fallbacks, and moveWithNewContent chains the first
 * with an unlink. Reads go through openDataFile, which refuses links and anything but regular
 * files, so readWholeFile and readRecord pass on its errno. The record helpers read and write
 * little-endian numbers and blank-padded texts at fixed offsets of a buffer.
 */
#include "store/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>  // renameat2

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "store/text.h"

namespace qvl {

namespace {

bool statPath(const std::string& p, struct stat& st) { return ::stat(p.c_str(), &st) == 0; }

// Splits at the last slash: "name" has parent ".", "/name" has parent "/", "a/b/c" has parent
// "a/b".
std::string parentOf(const std::string& p) {
    const size_t slash = p.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return p.substr(0, slash);
}

std::string baseOf(const std::string& p) {
    const size_t slash = p.find_last_of('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

// pwrite may write fewer bytes than asked, so the loop continues at the advanced offset until all
// are written; EINTR is retried and any other failure returns its errno with the file partly
// written.
int writeAll(int fd, std::string_view bytes, off_t at) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, at + static_cast<off_t>(done));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        done += static_cast<size_t>(n);
    }
    return 0;
}

}  // namespace

std::string resolveCase(const std::string& path) {
    struct stat st;
    // A path that stats as given is returned untouched, so the folder scans below run only for a
    // path missing as written.
    if (path.empty() || statPath(path, st)) return path;
    // Walk the components, keeping the longest prefix that exists.
    std::string out = path[0] == '/' ? "/" : "";
    size_t i = path[0] == '/' ? 1 : 0;
    bool matching = true;
    // Running to i == path.size() lets the last component, with no slash after it, be handled;
    // empty components from doubled or trailing slashes are skipped. Example: with "/p/cards" on
    // disk, "/p/Cards/x.dat" keeps "/p/", finds "cards" by scanning "/p", then scans "/p/cards"
    // for "x.dat".
    while (i <= path.size()) {
        size_t j = path.find('/', i);
        if (j == std::string::npos) j = path.size();
        const std::string comp = path.substr(i, j - i);
        i = j + 1;
        if (comp.empty()) {
            if (j == path.size()) break;
            continue;
        }
        std::string candidate = out + comp;
        // Once a component has no match in any letter case, matching stays false and every later
        // component is appended as written, since no folder is left to scan.
        if (matching && !statPath(candidate, st)) {
            bool found = false;
            if (DIR* d = ::opendir(out.empty() ? "." : out.c_str())) {
                while (dirent* e = ::readdir(d)) {
                    if (iequals(e->d_name, comp)) {
                        candidate = out + e->d_name;
                        found = true;
                        break;
                    }
                }
                ::closedir(d);
            }
            if (!found) matching = false;
        }
        out = candidate;
        if (j < path.size()) out += '/';
    }
    return out;
}

// Greedy match with one backtrack point: on a mismatch after a '*', the star is retried covering
// one more character. Example: "*.dat" against "A.DAT" fails '.' at 'A', backtracks so the star
// takes "A", then matches ".DAT" with case ignored.
bool wildcardMatch(std::string_view p, std::string_view s) {
    size_t pi = 0, si = 0, star = std::string_view::npos, mark = 0;
    auto eq = [](char a, char b) { return iequals(std::string_view(&a, 1), std::string_view(&b, 1)); };
    while (si < s.size()) {
        if (pi < p.size() && (p[pi] == '?' || (p[pi] != '*' && eq(p[pi], s[si])))) {
            ++pi;
            ++si;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            mark = si;
        } else if (star != std::string_view::npos) {
            pi = star + 1;
            si = ++mark;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

std::vector<std::string> listMatching(const std::string& dir, std::string_view pattern, bool folders) {
    std::vector<std::string> names;
    const std::string real = resolveCase(dir);
    DIR* d = ::opendir(real.empty() ? "." : real.c_str());
    if (!d) return names;
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..") continue;
        if (!wildcardMatch(pattern, name)) continue;
        // The entry's type from the listing where the file system gives
        // it; a link or an unknown type is looked up (a link counts as what
        // it points to).
        bool isFolder = e->d_type == DT_DIR;
        // DT_UNKNOWN or DT_LNK entries are resolved with stat, which follows a link; an entry
        // whose stat fails, such as a link to nothing, is left out.
        if (e->d_type != DT_DIR && e->d_type != DT_REG) {
            struct stat st;
            if (!statPath(real + "/" + name, st)) continue;
            isFolder = S_ISDIR(st.st_mode);
        }
        if (isFolder != folders) continue;
        names.push_back(name);
    }
    ::closedir(d);
    std::sort(names.begin(), names.end());
    return names;
}

std::string safeComponent(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        if (c == '/' || c == '\\' || c == '\0') c = '_';
    // An empty name would stand for the folder above it.
    if (out.empty() || out == "." || out == "..") out = "_";
    return out;
}

bool fileExists(const std::string& path) {
    struct stat st;
    return statPath(resolveCase(path), st) && S_ISREG(st.st_mode);
}

bool folderExists(const std::string& path) {
    struct stat st;
    return statPath(resolveCase(path), st) && S_ISDIR(st.st_mode);
}

void createFolder(const std::string& path) {
    const std::string real = resolveCase(path);
    std::string cur;
    size_t i = 0;
    // Each prefix ending at a slash is made in turn: for "/a/b" the empty prefix is skipped, then
    // "/a" and "/a/b" are created; failures, including an existing folder, are ignored.
    while (i <= real.size()) {
        size_t j = real.find('/', i);
        if (j == std::string::npos) j = real.size();
        cur = real.substr(0, j);
        if (!cur.empty()) ::mkdir(cur.c_str(), 0777);
        i = j + 1;
    }
}

std::optional<int64_t> fileSize(const std::string& path) {
    struct stat st;
    if (!statPath(resolveCase(path), st) || !S_ISREG(st.st_mode)) return std::nullopt;
    return static_cast<int64_t>(st.st_size);
}

std::optional<int64_t> fileModTime(const std::string& path) {
    struct stat st;
    // Unlike fileSize, any kind of entry yields a time, and stat follows a link to its target.
    if (!statPath(resolveCase(path), st)) return std::nullopt;
    return static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

int openDataFile(const std::string& path, int flags) {
    // O_NOFOLLOW makes the open fail with ELOOP when the last component is a link, and O_NONBLOCK
    // keeps opening a FIFO without a writer from hanging; the fstat check below then refuses it.
    flags |= O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK;
    int fd = ::open(path.c_str(), flags);
    // The case-resolved name is tried only when the exact name is missing; other failures such as
    // ELOOP are returned as they are.
    if (fd < 0 && errno == ENOENT) fd = ::open(resolveCase(path).c_str(), flags);
    if (fd < 0) {
        // Mapped so that callers see one of the two codes isRefusedFileError knows.
        if (errno == EISDIR) errno = EINVAL;  // a folder opened for writing
        return -1;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        errno = EINVAL;
        return -1;
    }
    return fd;  // O_NONBLOCK does nothing to a regular file
}

namespace {

bool allOf(std::string_view s, bool (*pred)(char)) {
    return !s.empty() && std::all_of(s.begin(), s.end(), pred);
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isHex(char c) { return isDigit(c) || (c >= 'a' && c <= 'f'); }
bool isHostChar(char c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-'; }

}  // namespace

// An unpredictable name beside `real` for a file being written:
// ".NAME.HOST.PID.RANDOM.tmp". The computer and the process let a later
// start tell a file whose writer was stopped from one still being written.
std::string temporaryName(const std::string& real) {
    static const char* digits = "0123456789abcdef";
    unsigned char random[8];
    // On getentropy failure the eight bytes come from the time mixed with a process-wide atomic
    // counter, so names made in one second, even by different threads, still differ.
    if (::getentropy(random, sizeof random) != 0) {
        // Without entropy the name is merely unique; O_EXCL still refuses
        // anything planted under it.
        static std::atomic<uint64_t> counter{0};
        uint64_t v = static_cast<uint64_t>(::time(nullptr)) * 1000003u + counter++;
        for (unsigned char& c : random) c = static_cast<unsigned char>(v), v >>= 8;
    }
    std::string hex;
    // Each byte becomes two lowercase hex digits, giving the 16-digit field parseTemporaryName
    // expects. Example: "/d/cards.dat" becomes "/d/.cards.dat.HOST.PID.<16 hex>.tmp".
    for (unsigned char c : random) {
        hex += digits[c >> 4];
        hex += digits[c & 15];
    }
    return parentOf(real) + "/." + baseOf(real) + "." + thisHostTag() + "." + std::to_string(::getpid()) + "." + hex +
           ".tmp";
}

std::string thisHostTag() {
    char host[256] = {};
    // The zeroed buffer and the size one short of it keep the name NUL-terminated even when
    // gethostname truncates it.
    if (::gethostname(host, sizeof host - 1) != 0 || host[0] == '\0') return "localhost";
    std::string tag(host);
    for (char& c : tag)
        if (!isHostChar(c)) c = '-';
    // Other characters become '-' and the tag is cut to 63 characters, so parseTemporaryName's
    // host check accepts it.
    return tag.substr(0, 63);
}

std::optional<TemporaryNameParts> parseTemporaryName(std::string_view name) {
    static constexpr std::string_view suffix = ".tmp";
    // The shortest accepted name is a dot, one character and ".tmp"; core is what lies between the
    // leading dot and that suffix.
    if (name.size() < 2 + suffix.size() || name[0] != '.' || name.substr(name.size() - suffix.size()) != suffix)
        return std::nullopt;
    std::string_view core = name.substr(1, name.size() - 1 - suffix.size());
    // The last part: 16 hexadecimal digits, or "PID-N" from a save made
    // without entropy by an earlier version.
    size_t dot = core.rfind('.');
    if (dot == std::string_view::npos || dot == 0) return std::nullopt;
    const std::string_view last = core.substr(dot + 1);
    const size_t dash = last.find('-');
    // Only lowercase hex counts as random, the form temporaryName writes; a dashed part needs
    // digits on both sides, so "-5" is rejected because allOf refuses an empty field.
    const bool random = last.size() == 16 && allOf(last, isHex);
    const bool counted =
        dash != std::string_view::npos && allOf(last.substr(0, dash), isDigit) && allOf(last.substr(dash + 1), isDigit);
    if (!random && !counted) return std::nullopt;
    TemporaryNameParts parts;
    core = core.substr(0, dot);
    // ".NAME.HOST.PID." before it names the writer; an older name does not.
    const size_t pidDot = core.rfind('.');
    // Only the random form is searched for HOST.PID. Example:
    // ".cards.dat.pc-1.42.0123456789abcdef.tmp" yields pid "42" and host "pc-1"; the dot inside
    // "cards.dat" is harmless since parts are found from the right.
    if (random && pidDot != std::string_view::npos && pidDot > 0) {
        const std::string_view pid = core.substr(pidDot + 1);
        const size_t hostDot = core.rfind('.', pidDot - 1);
        // At most nine digits keep std::stoi within int; a name failing these checks still parses,
        // with empty host and pid 0.
        if (hostDot != std::string_view::npos && hostDot > 0 && allOf(pid, isDigit) && pid.size() <= 9) {
            const std::string_view host = core.substr(hostDot + 1, pidDot - hostDot - 1);
            if (allOf(host, isHostChar)) {
                parts.host = std::string(host);
                parts.pid = std::stoi(std::string(pid));
            }
        }
    }
    return parts;
}

void ResetFileAttributes(const std::string& path) {
    const int fd = openDataFile(path, O_RDONLY);
    if (fd < 0) return;  // missing, a link or not a file: nothing to change
    struct stat st;
    // Keeps the permission bits and adds owner read and write; going through openDataFile means a
    // link's target is never changed.
    if (::fstat(fd, &st) == 0) ::fchmod(fd, (st.st_mode & 07777) | S_IRUSR | S_IWUSR);
    ::close(fd);
}

std::optional<std::string> readWholeFile(const std::string& path, size_t maxBytes) {
    // The name as given first; only a name that is not there is looked up
    // without regard to case.
    const int fd = openDataFile(path, O_RDONLY);
    if (fd < 0) return std::nullopt;
    const auto tooLarge = [fd] {
        ::close(fd);
        errno = EFBIG;
        return std::nullopt;
    };
    // Read straight into the result, sized from the open file (a file that
    // grows meanwhile is read to its end all the same, up to the limit).
    struct stat st;
    const size_t expected = ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<size_t>(st.st_size) : 0;
    if (expected > maxBytes) return tooLarge();
    // One byte beyond the expected size lets the read returning 0 at end of file happen without a
    // resize. Example: a 100-byte file gets 101 bytes, reads 100, then 0; a file that grew fills
    // byte 101 and triggers growth.
    std::string out(expected + 1, '\0');
    size_t got = 0;
    for (;;) {
        if (got == out.size()) {
            if (got > maxBytes) return tooLarge();  // grew past the limit while being read
            // Grows by doubling plus 64 KiB but never past maxBytes + 1, so filling that last byte
            // proves the file too large on the next pass.
            out.resize(std::min(out.size() * 2 + 65536, maxBytes + 1));
        }
        const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (got > maxBytes) {
        errno = EFBIG;
        return std::nullopt;
    }
    out.resize(got);
    return out;
}

bool isRefusedFileError(int err) { return err == ELOOP || err == EINVAL; }

std::string refusedFileWhy(int err) {
    if (err == ELOOP) return "a symbolic link, not a regular file";
    if (err == EINVAL) return "not a regular file";
    return {};
}

std::string refusedFileText(std::string_view shown, int err) {
    if (!isRefusedFileError(err)) return {};
    return std::string(shown) + " is " + refusedFileWhy(err) + "; refused";
}

int refusedFileError(const std::string& path) {
    struct stat st;
    // lstat reports a link as ELOOP rather than as what it points to; a path missing under both
    // spellings has nothing to refuse.
    if (::lstat(path.c_str(), &st) != 0 && ::lstat(resolveCase(path).c_str(), &st) != 0) return 0;
    if (S_ISLNK(st.st_mode)) return ELOOP;
    return S_ISREG(st.st_mode) ? 0 : EINVAL;
}

int linkedFolderError(const std::string& path, int levels) {
    std::string folder = path;
    // Example: "/p/cards/a/x.dat" with levels 2 checks "/p/cards/a", then "/p/cards"; a missing
    // folder is passed over but uses up a level, and reaching the root or a relative path's first
    // component returns 0.
    for (int i = 0; i < levels; ++i) {
        const size_t slash = folder.find_last_of('/');
        if (slash == std::string::npos || slash == 0) return 0;
        folder.resize(slash);
        struct stat st;
        if (::lstat(folder.c_str(), &st) != 0 && ::lstat(resolveCase(folder).c_str(), &st) != 0) continue;
        if (S_ISLNK(st.st_mode)) return ELOOP;
        if (!S_ISDIR(st.st_mode)) return ENOTDIR;
    }
    return 0;
}

std::string refusedFolderText(std::string_view shown, int err) {
    if (err == ELOOP) return std::string(shown) + " is a symbolic link, not a folder; refused";
    if (err == ENOTDIR) return std::string(shown) + " is not a folder; refused";
    return {};
}

int syncFileSystem(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    // syncfs flushes the whole file system holding the path, so one call covers many Flush::Later
    // writes.
    const int err = ::syncfs(fd) == 0 ? 0 : errno;
    ::close(fd);
    return err;
}

int writeFileAtomic(const std::string& path, std::string_view bytes, Flush flush) {
    const std::string real = resolveCase(path);
    // What is replaced must be a regular file; its mode (made writable by
    // its owner) and group carry over to the new file.
    struct stat old;
    // lstat, not stat, so a link at the target is refused instead of replaced; a missing target
    // simply gets a new file.
    const bool replacing = ::lstat(real.c_str(), &old) == 0;
    if (replacing && S_ISLNK(old.st_mode)) return ELOOP;
    if (replacing && !S_ISREG(old.st_mode)) return EINVAL;
    const std::string tmp = temporaryName(real);
    // O_EXCL with O_NOFOLLOW refuses any file or link already under the staging name, so the bytes
    // go only into a file this call created.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    if (replacing) {
        ::fchmod(fd, (old.st_mode & 07777) | S_IRUSR | S_IWUSR);
        // The group is kept where this user may set it; elsewhere the new
        // file has this user's group.
        if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        }
    }
    // Only a fully written, closed and, with Flush::BeforeRename, fsynced file is renamed over the
    // target; any failing step leaves the target untouched and removes the staging file.
    int err = writeAll(fd, bytes, 0);
    if (err == 0 && flush == Flush::BeforeRename && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    // The staging file lies in the target's folder, so the rename stays within one file system and
    // replaces the target in one step.
    if (err == 0 && ::rename(tmp.c_str(), real.c_str()) != 0) err = errno;
    if (err != 0) ::unlink(tmp.c_str());
    return err;
}
int copyFileAtomic(const std::string& from, const std::string& to) {
    const auto bytes = readWholeFile(from);
    // When errno is 0, ENOENT is returned so a failed read is never reported as success.
    if (!bytes) return errno ? errno : ENOENT;
    return writeFileAtomic(to, *bytes);
}

int removeFile(const std::string& path) {
    return ::unlink(resolveCase(path).c_str()) == 0 ? 0 : errno;
}

int renameFile(const std::string& from, const std::string& to) {
    return ::rename(resolveCase(from).c_str(), resolveCase(to).c_str()) == 0 ? 0 : errno;
}

int createFileNoReplace(const std::string& to, std::string_view bytes, const std::string& like) {
    const std::string src = resolveCase(like);
    const std::string dst = resolveCase(to);
    struct stat old;
    if (::lstat(src.c_str(), &old) != 0) return errno;
    if (S_ISLNK(old.st_mode)) return ELOOP;
    if (!S_ISREG(old.st_mode)) return EINVAL;
    struct stat there;
    // Returns EEXIST without staging anything; the no-replace rename below still refuses a name
    // created after this check.
    if (::lstat(dst.c_str(), &there) == 0) return EEXIST;
    const std::string tmp = temporaryName(dst);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    ::fchmod(fd, (old.st_mode & 07777) | S_IRUSR | S_IWUSR);
    // A uid of -1 leaves the owner as it is and sets only the group.
    if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) != 0) {
        // The group is kept where this user may set it; elsewhere the new
        // file has this user's group.
    }
    int err = writeAll(fd, bytes, 0);
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    // The staged file takes the name only while the name is free, even if
    // another station creates it meanwhile; a file system without that kind
    // of rename gets a hard link instead.
    if (err == 0 && ::renameat2(AT_FDCWD, tmp.c_str(), AT_FDCWD, dst.c_str(), RENAME_NOREPLACE) != 0) {
        err = errno;
        // link fails with EEXIST when the name exists, so this fallback never replaces either; the
        // extra staging name is removed below.
        if (err == EINVAL || err == ENOSYS) err = ::link(tmp.c_str(), dst.c_str()) == 0 ? 0 : errno;
    }
    ::unlink(tmp.c_str());  // already gone after the rename
    return err;
}

int renameNoReplace(const std::string& from, const std::string& to) {
    const std::string src = resolveCase(from);
    const std::string dst = resolveCase(to);
    struct stat there;
    // On the plain-rename fallback the name is free only as of this check, since rename replaces a
    // file created in between.
    if (::lstat(dst.c_str(), &there) == 0) return EEXIST;
    if (::renameat2(AT_FDCWD, src.c_str(), AT_FDCWD, dst.c_str(), RENAME_NOREPLACE) == 0) return 0;
    const int err = errno;
    if (err != EINVAL && err != ENOSYS) return err;
    // No hard link as a fallback: for a moment the file would stand under
    // both names, and a reader would count it twice.
    return ::rename(src.c_str(), dst.c_str()) == 0 ? 0 : errno;
}

int moveWithNewContent(const std::string& from, const std::string& to, std::string_view bytes) {
    // Creating before removing means both names stand for a moment rather than neither.
    if (const int err = createFileNoReplace(to, bytes, from)) return err;
    if (::unlink(resolveCase(from).c_str()) != 0) {
        const int err = errno;
        ::unlink(resolveCase(to).c_str());
        return err;
    }
    return 0;
}

std::optional<std::string> readRecord(const std::string& path, size_t length, int64_t n) {
    if (n < 1 || length == 0) return std::nullopt;
    const int fd = openDataFile(path, O_RDONLY);
    if (fd < 0) return std::nullopt;
    std::string out(length, '\0');
    size_t done = 0;
    // Record n starts at (n - 1) × length. Example: length 128, n 3 reads bytes 256 to 383.
    const off_t at = static_cast<off_t>((n - 1) * static_cast<int64_t>(length));
    while (done < length) {
        const ssize_t r = ::pread(fd, out.data() + done, length - done, at + static_cast<off_t>(done));
        if (r < 0 && errno == EINTR) continue;
        // End of file or an error other than EINTR stops the loop; a partial record gives ENODATA.
        if (r <= 0) break;
        done += static_cast<size_t>(r);
    }
    ::close(fd);
    if (done != length) {
        errno = ENODATA;
        return std::nullopt;
    }
    return out;
}

int writeRecordInPlace(const std::string& path, size_t length, int64_t n, std::string_view bytes) {
    if (n < 1 || bytes.size() != length) return EINVAL;
    const std::string real = resolveCase(path);
    // Owner write permission is added first, so a file left read-only for its owner can still be
    // updated.
    ResetFileAttributes(real);
    // Never through a link, never into anything but a regular file.
    int fd = ::open(real.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) return errno;
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return EINVAL;
    }
    int err = writeAll(fd, bytes, static_cast<off_t>((n - 1) * static_cast<int64_t>(length)));
    if (err == 0 && ::fdatasync(fd) != 0) err = errno;
    if (::close(fd) != 0 && err == 0) err = errno;
    return err;
}

// Byte off is the low byte; a field running past the buffer reads as 0 instead of failing.
int16_t getI16(std::string_view b, size_t off) {
    if (off + 2 > b.size()) return 0;
    const auto u = static_cast<uint16_t>(static_cast<uint8_t>(b[off]) | (static_cast<uint8_t>(b[off + 1]) << 8));
    return static_cast<int16_t>(u);
}

int32_t getI32(std::string_view b, size_t off) {
    if (off + 4 > b.size()) return 0;
    uint32_t u = 0;
    // Assembles from the highest byte down. Example: bytes 01 02 00 00 give 0x0201, 513.
    for (int i = 3; i >= 0; --i) u = (u << 8) | static_cast<uint8_t>(b[off + static_cast<size_t>(i)]);
    return static_cast<int32_t>(u);
}

float getF32(std::string_view b, size_t off) {
    // Reinterprets the four bytes bit for bit through memcpy; out of range the integer read gives
    // 0, so 0.0.
    const auto u = static_cast<uint32_t>(getI32(b, off));
    float f;
    std::memcpy(&f, &u, sizeof f);
    return f;
}

void putI16(std::string& b, size_t off, int16_t v) {
    // A field past the buffer's end is left unwritten, matching readers that return 0.
    if (off + 2 > b.size()) return;
    const auto u = static_cast<uint16_t>(v);
    b[off] = static_cast<char>(u & 0xff);
    b[off + 1] = static_cast<char>(u >> 8);
}

void putI32(std::string& b, size_t off, int32_t v) {
    if (off + 4 > b.size()) return;
    auto u = static_cast<uint32_t>(v);
    for (size_t i = 0; i < 4; ++i, u >>= 8) b[off + i] = static_cast<char>(u & 0xff);
}

void putF32(std::string& b, size_t off, float v) {
    uint32_t u;
    std::memcpy(&u, &v, sizeof u);
    putI32(b, off, static_cast<int32_t>(u));
}

std::string getText(std::string_view b, size_t off, size_t width) {
    // A field starting past the end reads empty; one running past it is clipped to the bytes
    // present.
    if (off >= b.size()) return {};
    return trimRight(b.substr(off, std::min(width, b.size() - off)));
}

void putText(std::string& b, size_t off, size_t width, std::string_view s) {
    // The whole width is overwritten, so no leftover of a longer earlier text remains; an
    // out-of-range field changes nothing.
    if (off + width > b.size()) return;
    const std::string f = padRight(s, width);
    std::memcpy(b.data() + off, f.data(), width);
}

}  // namespace qvl
