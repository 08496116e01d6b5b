// The single-instance check over QLockFile.
#include "shell/single_instance.h"

#include "shell/user_files.h"

#include <QDir>

#include <chrono>
#include <unistd.h>

namespace ravelle::shell {

SingleInstance::SingleInstance(QString lockFile) : lock_(std::make_unique<QLockFile>(lockFile)) {
    // A lock counts for as long as the copy that holds it is alive, however old it is; the lock
    // of a copy that has died is taken over.
    lock_->setStaleLockTime(std::chrono::hours(24 * 365 * 10));
}

bool SingleInstance::anotherCopyRunning() {
    if (lock_->isLocked()) {
        return false;
    }
    if (lock_->tryLock(0)) {
        return false;
    }
    // Only a lock held by someone else tells of another copy; a lock that cannot be made at all
    // (no writable temporary directory) tells nothing, and this copy runs without asking.
    return lock_->error() == QLockFile::LockFailedError;
}

QString SingleInstance::DefaultLockFile() {
    if (const auto runtime = RuntimeFolder(ProcessEnvironment())) {
        return QString::fromStdString((*runtime / "ravelle.lock").string());
    }
    return QDir(QDir::tempPath()).filePath(QString("ravelle-%1.lock").arg(::getuid()));
}

} // namespace ravelle::shell
