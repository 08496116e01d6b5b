// File reads and writes with numbered failures; replacement through a temporary file and rename.
#include "shell/text_file.h"

#include <cerrno>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace ravelle::shell {

namespace fs = std::filesystem;

Failure FailureFromErrno(int error) {
    switch (error) {
    case ENOENT:
        return failure::fileNotFound();
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        return failure::permissionDenied();
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return failure::diskFull();
    case EIO:
        return failure::deviceIoError();
    case ENOTDIR:
        return failure::pathNotFound();
    default:
        return failure::pathFileAccessError();
    }
}

namespace {

// Closes a descriptor when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, reporting a failed close (a delayed write error) as a Failure.
    void close() {
        const int fd = fd_;
        fd_ = -1;
        if (::close(fd) != 0) {
            throw FailureFromErrno(errno);
        }
    }

private:
    int fd_;
};

void WriteAll(int fd, const std::string& contents) {
    std::size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw FailureFromErrno(errno);
        }
        if (n == 0) {
            throw failure::diskFull();
        }
        written += static_cast<std::size_t>(n);
    }
}

// Only regular files are the program's files: a directory, a FIFO or a device in their place is
// refused (75) before anything is read from or written to it.
void RequireRegularFile(int fd) {
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        throw FailureFromErrno(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        throw failure::pathFileAccessError();
    }
}

bool IsLineEnd(char c) {
    return c == '\r' || c == '\n';
}

// Moves past one line end (CR LF, LF or CR) at `at`.
std::size_t PastLineEnd(std::string_view text, std::size_t at) {
    if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
        return at + 2;
    }
    return at + 1;
}

// Writes `contents` over the existing `file` from its start and cuts it to their length, keeping
// the file's directory entry, owner and permissions. Should that fail, the old contents are
// written back as far as the disk allows, and the failure is thrown.
void RewriteInPlace(const fs::path& file, const std::string& contents) {
    const std::string old = ReadWholeFile(file);
    Descriptor fd(::open(file.c_str(), O_WRONLY | O_CLOEXEC));
    if (fd.get() < 0) {
        throw FailureFromErrno(errno);
    }
    try {
        WriteAll(fd.get(), contents);
        if (::ftruncate(fd.get(), static_cast<off_t>(contents.size())) != 0 ||
            ::fsync(fd.get()) != 0) {
            throw FailureFromErrno(errno);
        }
    } catch (...) {
        // The old contents fit where they stood, so putting them back needs no new space.
        if (::lseek(fd.get(), 0, SEEK_SET) == 0) {
            try {
                WriteAll(fd.get(), old);
            } catch (const Failure&) {
                // The first failure is the one reported.
            }
            if (::ftruncate(fd.get(), static_cast<off_t>(old.size())) == 0) {
                ::fsync(fd.get());
            }
        }
        throw;
    }
    fd.close();
}

} // namespace

fs::path ReplacementNameFor(const fs::path& file) {
    fs::path temporary = file;
    temporary += kReplacementMark + std::to_string(::getpid());
    return temporary;
}

std::string ReadWholeFile(const fs::path& file) {
    // Without O_NONBLOCK, opening a FIFO would wait for a writer for ever.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (fd.get() < 0) {
        throw FailureFromErrno(errno);
    }
    RequireRegularFile(fd.get());
    std::string contents;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw FailureFromErrno(errno);
        }
        if (n == 0) {
            break;
        }
        contents.append(buffer, static_cast<std::size_t>(n));
    }
    return contents;
}

namespace {

// Up to `count` fields of `text` (fewer when the text ends first), by ReadFields' rules.
std::vector<std::string> FieldsUpTo(std::string_view rest, std::size_t count) {
    std::vector<std::string> fields;
    std::size_t at = 0;
    // True when the previous field ended at a comma, so a field follows even at a line end.
    bool afterComma = false;
    while (fields.size() < count) {
        if (at >= rest.size() && !afterComma) {
            break;
        }
        while (at < rest.size() && (rest[at] == ' ' || rest[at] == '\t')) {
            ++at;
        }
        std::string field;
        if (at < rest.size() && rest[at] == '"') {
            const std::size_t close = rest.find_first_of("\"\r\n", at + 1);
            const std::size_t end = close == std::string_view::npos ? rest.size() : close;
            field = rest.substr(at + 1, end - at - 1);
            at = end;
            if (at < rest.size() && rest[at] == '"') {
                ++at;
            }
            while (at < rest.size() && rest[at] != ',' && !IsLineEnd(rest[at])) {
                ++at;
            }
        } else {
            const std::size_t end = rest.find_first_of(",\r\n", at);
            const std::size_t stop = end == std::string_view::npos ? rest.size() : end;
            field = rest.substr(at, stop - at);
            at = stop;
        }
        fields.push_back(std::move(field));
        afterComma = at < rest.size() && rest[at] == ',';
        if (afterComma) {
            ++at;
        } else if (at < rest.size()) {
            at = PastLineEnd(rest, at);
        }
    }
    return fields;
}

// Up to `count` whole lines of `text`, by ReadLines' rules.
std::vector<std::string> LinesUpTo(std::string_view rest, std::size_t count) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (lines.size() < count && at < rest.size()) {
        const std::size_t end = rest.find_first_of("\r\n", at);
        const std::size_t stop = end == std::string_view::npos ? rest.size() : end;
        lines.emplace_back(rest.substr(at, stop - at));
        at = stop < rest.size() ? PastLineEnd(rest, stop) : stop;
    }
    return lines;
}

} // namespace

std::vector<std::string> ReadFields(const std::string& text, int count) {
    std::vector<std::string> fields = FieldsUpTo(text, static_cast<std::size_t>(count));
    if (static_cast<int>(fields.size()) < count) {
        throw failure::inputPastEnd();
    }
    return fields;
}

std::vector<std::string> ReadLines(const std::string& text, int count) {
    std::vector<std::string> lines = LinesUpTo(text, static_cast<std::size_t>(count));
    if (static_cast<int>(lines.size()) < count) {
        throw failure::inputPastEnd();
    }
    return lines;
}

bool FieldsSpillPastLines(const std::string& text, int lineCount) {
    const std::vector<std::string> lines = LinesUpTo(text, static_cast<std::size_t>(lineCount));
    std::string firstLines;
    for (const std::string& line : lines) {
        firstLines += line;
        firstLines += '\n';
    }
    return FieldsUpTo(firstLines, lines.size() + 1).size() > lines.size();
}

void CheckNotReadOnly(const fs::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        if (errno == ENOENT) {
            return;
        }
        throw FailureFromErrno(errno);
    }
    if (S_ISDIR(status.st_mode)) {
        throw failure::pathFileAccessError();
    }
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 ||
        ::access(file.c_str(), W_OK) != 0) {
        throw failure::permissionDenied();
    }
}

void ReplaceFile(const fs::path& file, const std::string& contents,
                 const std::function<void()>& beforeReplace) {
    CheckNotReadOnly(file);
    // A link is replaced at its target, so the link itself stays.
    std::error_code error;
    fs::path target = fs::is_symlink(file, error) ? fs::canonical(file, error) : file;
    if (error || target.empty()) {
        target = file;
    }
    struct stat status {};
    const bool existed = ::stat(target.c_str(), &status) == 0;

    const fs::path temporary = ReplacementNameFor(target);
    Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (fd.get() < 0) {
        if (!existed) {
            throw FailureFromErrno(errno);
        }
        if (beforeReplace) {
            beforeReplace();
        }
        RewriteInPlace(target, contents);
        return;
    }
    try {
        if (existed) {
            ::fchmod(fd.get(), status.st_mode & 07777);
            // Another user's file stays theirs when the administrator saves it, so that its owner
            // can still save it afterwards. Anyone else may only keep their own ownership; a
            // refusal leaves the new file this user's, which is all that user could give it.
            [[maybe_unused]] const int owned = ::fchown(fd.get(), status.st_uid, status.st_gid);
        }
        WriteAll(fd.get(), contents);
        if (::fsync(fd.get()) != 0) {
            throw FailureFromErrno(errno);
        }
        fd.close();
        if (beforeReplace) {
            beforeReplace();
        }
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            throw FailureFromErrno(errno);
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // Make the rename itself durable; a failure here leaves both names valid, so it is not fatal.
    const fs::path directory = target.has_parent_path() ? target.parent_path() : fs::path(".");
    Descriptor directoryFd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directoryFd.get() >= 0) {
        ::fsync(directoryFd.get());
    }
}

void OverwriteFile(const fs::path& file, const std::string& contents) {
    CheckNotReadOnly(file);
    // O_NONBLOCK: a FIFO without a reader is refused at once instead of waiting for one.
    Descriptor fd(
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666));
    if (fd.get() < 0) {
        throw FailureFromErrno(errno);
    }
    RequireRegularFile(fd.get());
    WriteAll(fd.get(), contents);
    fd.close();
}

} // namespace ravelle::shell
