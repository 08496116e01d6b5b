// Whether another copy of the program is already running, through a lock file that the running
// copy holds in the user's runtime folder (user_files.h RuntimeFolder; the temporary directory
// when there is none). The lock of a copy that ended (even by a crash) no longer counts.
#pragma once

#include <QLockFile>
#include <QString>

#include <memory>

namespace ravelle::shell {

class SingleInstance {
public:
    // `lockFile`: the lock's path; by default "ravelle.lock" in the user's runtime folder.
    explicit SingleInstance(QString lockFile = DefaultLockFile());

    // True when another running copy holds the lock. Otherwise this copy takes the lock and holds
    // it for its lifetime, and the answer is false; it is false too when no lock can be made.
    bool anotherCopyRunning();

    static QString DefaultLockFile();

private:
    std::unique_ptr<QLockFile> lock_;
};

} // namespace ravelle::shell
