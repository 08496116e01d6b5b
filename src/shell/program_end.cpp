// The process-wide seam behind EndProgramAtOnce.
#include "shell/program_end.h"

#include <cstdio>
#include <cstdlib>

namespace ravelle::shell {

namespace {
ProgramEnder* currentEnder = nullptr;
} // namespace

void EndProgramAtOnce() {
    if (currentEnder != nullptr) {
        currentEnder->endAtOnce();
        return;
    }
    // Output already written must reach its destination; destructors and exit handlers must not
    // run, since they could save state the failure left half made.
    std::fflush(nullptr);
    std::_Exit(0);
}

ScopedProgramEnder::ScopedProgramEnder(ProgramEnder& ender) : previous_(currentEnder) {
    currentEnder = &ender;
}

ScopedProgramEnder::~ScopedProgramEnder() {
    currentEnder = previous_;
}

} // namespace ravelle::shell
