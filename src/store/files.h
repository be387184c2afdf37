// File access for the program folder: names matched without regard to
// case, wildcard listings, whole-file writes that never tear, single-record
// writes in place, and the byte fields of fixed-length records.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qvl {

// ---- Paths and names ----------------------------------------------------

// The path of an existing file or folder whose name matches `path` without
// regard to case, component by component; `path` itself when none does.
std::string resolveCase(const std::string& path);

// Names (not paths) of the entries of `dir` matching the wildcard `pattern`
// ('*' and '?') without regard to case, sorted by name. Folders are listed
// only when `folders` is true, files only when it is false.
std::vector<std::string> listMatching(const std::string& dir, std::string_view pattern, bool folders = false);
bool wildcardMatch(std::string_view pattern, std::string_view name);

// A name that is safe as one path component: separators and NUL become '_',
// and "", "." or ".." become "_" too.
std::string safeComponent(std::string_view name);

bool fileExists(const std::string& path);    // a file (case-insensitive)
bool folderExists(const std::string& path);  // a folder (case-insensitive)
// Creates a folder and its parents; errors are ignored.
void createFolder(const std::string& path);
std::optional<int64_t> fileSize(const std::string& path);
// Modification time in nanoseconds; nothing when the file is missing.
std::optional<int64_t> fileModTime(const std::string& path);

// ---- Temporary files ----------------------------------------------------

// Whole-file writes stage their bytes in ".NAME.HOST.PID.RANDOM.tmp" beside
// the file. What such a name tells of its writer: the computer (a host tag)
// and the process id, or neither (host empty, pid 0) for names of earlier
// versions (".NAME.RANDOM.tmp", ".NAME.PID-N.tmp"). Nothing when the name is
// not one of ours.
struct TemporaryNameParts {
    std::string host;
    int pid = 0;
};
std::optional<TemporaryNameParts> parseTemporaryName(std::string_view name);
// A fresh, unpredictable staging name beside `real` in that form, so that a
// writer stopped before it renamed or removed the file leaves a name the
// start-up clean-up recognises at once as no longer being written.
std::string temporaryName(const std::string& real);
// This computer's name as temporary names carry it (letters, digits, '-').
std::string thisHostTag();

// Makes an existing file writable by its owner; errors are ignored.
void ResetFileAttributes(const std::string& path);

// ---- Whole files --------------------------------------------------------

// The most a whole-file read takes: far beyond every data file and the
// program file, far below what would exhaust memory.
inline constexpr size_t kMaxWholeFileBytes = size_t{256} << 20;
// The most a file that grows with use (the past employee file, the
// notification list, alarm texts) is read to: far more than years of use
// make, so a larger one is damaged.
inline constexpr size_t kMaxGrowingFileBytes = size_t{32} << 20;
// A regular file read whole; nothing when it is missing, a symbolic link
// (errno ELOOP), anything else that is not a regular file (errno EINVAL:
// a folder, a FIFO, a device) or larger than `maxBytes` (errno EFBIG). No more than
// `maxBytes` + 1 bytes are ever read or held, whatever the file's size, so
// each caller passes the most its format can hold.
std::optional<std::string> readWholeFile(const std::string& path, size_t maxBytes = kMaxWholeFileBytes);
// When a whole-file write reaches the disk: before it replaces the old file
// (every writer of the program), or later, with the file system's next
// flush or `syncFileSystem`, for a tool that writes thousands of new files
// and flushes them once at its end.
enum class Flush { BeforeRename, Later };

// Writes a temporary file beside `path`, flushes it to disk and renames it
// over `path`, so that readers see the old or the new file, never a torn
// one. Returns 0 or the errno of the failing step.
[[nodiscard]] int writeFileAtomic(const std::string& path, std::string_view bytes,
                                  Flush flush = Flush::BeforeRename);
// Flushes everything written to the file system that holds `path`.
// Returns 0 or an errno.
[[nodiscard]] int syncFileSystem(const std::string& path);
// Copies a file the same way. Returns 0 or an errno.
[[nodiscard]] int copyFileAtomic(const std::string& from, const std::string& to);
[[nodiscard]] int removeFile(const std::string& path);
[[nodiscard]] int renameFile(const std::string& from, const std::string& to);
// Writes `bytes` as the new file `to` (with the mode and group of the
// regular file `like`, flushed). An existing `to` (in any letter case) is
// never replaced: EEXIST, also when another station creates it meanwhile.
// Returns 0 or the errno of the failing step.
[[nodiscard]] int createFileNoReplace(const std::string& to, std::string_view bytes, const std::string& like);
// Gives the file `from` the name `to` in one step, never replacing an
// existing `to` (in any letter case): EEXIST. At no moment do both names
// stand. On a file system without a no-replace rename, the name is checked
// first and renamed then. Returns 0 or the errno of the failing step.
[[nodiscard]] int renameNoReplace(const std::string& from, const std::string& to);
// Writes `bytes` as the new file `to` beside `from` (with the mode and
// group of `from`, flushed) and then removes `from`, so that a reader finds
// the old file or the whole new one, never a torn or missing file. An
// existing `to` (in any letter case) is never replaced: EEXIST. When `from`
// cannot be removed, the new file is removed again and `from` stays as it
// was. Returns 0 or the errno of the failing step.
[[nodiscard]] int moveWithNewContent(const std::string& from, const std::string& to, std::string_view bytes);

// ---- Refused data files -------------------------------------------------

// Data files are read only when they are regular files: a link could lead
// anywhere (another user's file, /dev/zero), a FIFO blocks the reader and a
// device never ends. Whether `err` (an errno of the reads here) is such a
// refusal: ELOOP for a link, EINVAL for anything else.
bool isRefusedFileError(int err);
// What the refused file is: "a symbolic link, not a regular file" (ELOOP),
// "not a regular file" (EINVAL); empty for other errors.
std::string refusedFileWhy(int err);
// The one wording of a refusal, naming the file as `shown`:
// "NAME is a symbolic link, not a regular file; refused" (ELOOP) or
// "NAME is not a regular file; refused" (EINVAL); empty for other errors.
std::string refusedFileText(std::string_view shown, int err);
// Opens a data file with `flags` (O_RDONLY, O_RDWR, ...): never through a
// link, never anything but a regular file (a FIFO would block, a device
// would never end); -1 with errno set otherwise, ELOOP or EINVAL for a
// refusal. The name as given first, then looked up without regard to case.
int openDataFile(const std::string& path, int flags);
// Whether what stands at `path` (a link not followed, the name matched
// without regard to case) would be refused: ELOOP, EINVAL, or 0 for a
// regular file or nothing there.
int refusedFileError(const std::string& path);

// Folders of the program folder are refused as data files are when they are
// links: a card folder or a mailbox that is a link would take what is
// written into it out of the program folder. Whether one of the `levels`
// folders above `path` (its own folder first) is a link (ELOOP) or stands
// as something else than a folder (ENOTDIR); 0 when they are real folders
// or missing.
int linkedFolderError(const std::string& path, int levels);
// The wording of a refused folder, naming it as `shown`: "NAME is a
// symbolic link, not a folder; refused" (ELOOP) or "NAME is not a folder;
// refused" (ENOTDIR); empty for other errors.
std::string refusedFolderText(std::string_view shown, int err);

// ---- Fixed-length records -----------------------------------------------

// Record n (1-based) of a file of `length`-byte records; nothing when the
// file is missing, refused (errno as readWholeFile) or the record is not
// wholly present (errno ENODATA).
std::optional<std::string> readRecord(const std::string& path, size_t length, int64_t n);
// Writes record n in place and nothing else (the file is created when
// missing). Returns 0 or an errno.
[[nodiscard]] int writeRecordInPlace(const std::string& path, size_t length, int64_t n, std::string_view bytes);

// Little-endian numbers and blank-padded texts inside a record buffer.
int16_t getI16(std::string_view buf, size_t off);
int32_t getI32(std::string_view buf, size_t off);
float getF32(std::string_view buf, size_t off);
void putI16(std::string& buf, size_t off, int16_t v);
void putI32(std::string& buf, size_t off, int32_t v);
void putF32(std::string& buf, size_t off, float v);
// A text field without its trailing blanks.
std::string getText(std::string_view buf, size_t off, size_t width);
// Stores `s` left-justified and blank-padded (cut to the width).
void putText(std::string& buf, size_t off, size_t width, std::string_view s);

}  // namespace qvl
