#include "desktop/window/TiedProcess.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

namespace quorvane::desktop {

namespace {

/// What the kernel sends the child when the game has gone.
constexpr int kOrphanedSignal = SIGTERM;

/// The child leads a group of its own, so that this takes down what it started too, such as the process in which the
/// graphics library puts up its boxes.
void endWholeGroup(int /*signal*/) {
    kill(0, SIGKILL);
}

[[noreturn]] void runAsTiedChild(pid_t parent, const std::function<void()>& work) {
    setpgid(0, 0);
    struct sigaction ending {};
    ending.sa_handler = endWholeGroup;
    sigaction(kOrphanedSignal, &ending, nullptr);
    prctl(PR_SET_PDEATHSIG, kOrphanedSignal);
    // The game may have ended before the kernel was asked to say so.
    if (getppid() != parent) endWholeGroup(kOrphanedSignal);
    work();
    // Destructors and exit handlers belong to the game's own process.
    _exit(EXIT_SUCCESS);
}

}  // namespace

bool runTiedToThisProcess(const std::function<void()>& work) {
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) runAsTiedChild(parent, work);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return true;
}

}  // namespace quorvane::desktop
