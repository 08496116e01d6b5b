// The program's small files, opened by name: whole-file reads, comma-separated fields and whole
// lines, and the two ways of writing (replace through a temporary file, or overwrite in place).
// Every failure is a ravelle::Failure with the number users see (53 file not found, 70 permission
// denied, 62 input past end of file, 61 disk full, 75 path/file access error ...).
#pragma once

#include "common/failure.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace ravelle::shell {

// The bytes of a file. Throws 53 when it is missing, 70 when it may not be read, 75 when the name
// is no regular file (a directory, a FIFO, a device) or cannot be opened otherwise.
std::string ReadWholeFile(const std::filesystem::path& file);

// The first `count` fields of a text. A field ends at the next comma or at the end of its line
// (CR LF, LF or CR), whichever comes first; blanks before it are skipped; a field that begins
// with a double quote runs to the closing quote (or the end of the line), is taken without the
// quotes, and anything after the closing quote up to the next comma or line end is passed over.
// An empty line is one empty field. Throws 62 (input past end of file) for fewer fields.
std::vector<std::string> ReadFields(const std::string& text, int count);

// The first `count` lines of a text, each line's full text (commas included) without its end
// (CR LF, LF or CR). Throws 62 for fewer lines.
std::vector<std::string> ReadLines(const std::string& text, int count);

// True when the first `lineCount` lines of a text hold more fields than lines: a comma (outside
// quotes) in one of them splits it, so reading fields shifts every later value by one place.
bool FieldsSpillPastLines(const std::string& text, int lineCount);

// Throws 70 (permission denied) when `file` exists and is marked read-only (no write permission
// bit set, which holds for every user, the administrator included) or this user may not write it.
void CheckNotReadOnly(const std::filesystem::path& file);

// Replaces a file's contents so that a crash, a kill or a full disk at any moment leaves either
// the old file whole or the new one whole: the contents go to a new file in the same directory
// (ReplacementNameFor), are flushed to the disk, and that file is then renamed over `file`
// (keeping the old file's permissions and, as far as the system allows, its owner). A read-only
// `file` is refused (70). `beforeReplace`, when given, runs after the new file is written in full
// and before the rename; tests inject faults there. On any failure the temporary file is removed
// and `file` is left as it was.
//
// When no new file can be made beside an existing `file` (a directory that takes no new files,
// while the file itself may be written), the contents are written over the file in place instead,
// as any program would save it: `beforeReplace` runs first, and should the writing fail, the old
// contents are put back as far as the disk allows before the failure is thrown.
void ReplaceFile(const std::filesystem::path& file, const std::string& contents,
                 const std::function<void()>& beforeReplace = {});

// The temporary file ReplaceFile writes beside `file` before renaming it: the file's name, then
// kReplacementMark and this process's number ("quenres.res.new-4242").
inline constexpr const char* kReplacementMark = ".new-";
std::filesystem::path ReplacementNameFor(const std::filesystem::path& file);

// Creates or empties `file` and writes `contents` (for files whose loss costs nothing, such as the
// start-up probe). A read-only `file` is refused (70), a name that is no regular file (75).
void OverwriteFile(const std::filesystem::path& file, const std::string& contents);

// The Failure for a system error number (errno) from opening, writing or renaming a file.
Failure FailureFromErrno(int error);

} // namespace ravelle::shell
