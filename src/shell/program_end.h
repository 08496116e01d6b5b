// Ending the program at once: no unload handlers run and nothing is saved. A seam, so a test can
// observe the end instead of losing its own process.
#pragma once

namespace ravelle::shell {

// Whoever carries out the end: the real process exit, or a test's recorder.
class ProgramEnder {
public:
    virtual ~ProgramEnder() = default;
    virtual void endAtOnce() = 0;
};

// Ends the program at once. With the default ender the process exits with status 0 and this never
// returns. With a test's ender installed it returns, so every caller returns straight after it and
// runs nothing more.
void EndProgramAtOnce();

// Installs `ender` for its lifetime and puts the previous one back when it ends.
class ScopedProgramEnder {
public:
    explicit ScopedProgramEnder(ProgramEnder& ender);
    ~ScopedProgramEnder();
    ScopedProgramEnder(const ScopedProgramEnder&) = delete;
    ScopedProgramEnder& operator=(const ScopedProgramEnder&) = delete;

private:
    ProgramEnder* previous_;
};

} // namespace ravelle::shell
