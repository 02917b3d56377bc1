/*
 * Forks a child for each life of the game, waits for it, and decides by how it ended: a signal is
 * reported as a crash, `restartStatus` starts the next life, and another status is passed on. The
 * progress lies in memory shared across the forks, so the parent and the next child see what the
 * last one wrote.
 */
#include "playtest/Supervisor.h"

#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>

namespace vesper {
namespace {

constexpr int restartStatus = 75;
constexpr int crashStatus = 3;
constexpr unsigned hangSeconds = 120;

PlaytestProgress& makeSharedProgress() {
    void* memory = ::mmap(nullptr, sizeof(PlaytestProgress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw PlaytestFailure("cannot share memory with the game's process");
    return *std::construct_at(static_cast<PlaytestProgress*>(memory));
}

int runInChild(const std::function<int(PlaytestProgress&)>& life, PlaytestProgress& progress) {
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // A child does not inherit a pending alarm, so each life sets its own.
        Supervisor::heartbeat();
        std::exit(life(progress));
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) throw PlaytestFailure("cannot run the game's process");
    return status;
}

void reportCrash(int signal, const Script& script, std::size_t line) {
    const std::string what = signal == SIGALRM ? fmt::format("a frame did not end within {} s", hangSeconds)
                                               : fmt::format("the game crashed ({})", ::strsignal(signal));
    fmt::print(stderr, "FAILED {}\n  {}\n", line < script.size() ? script[line].describe() : "at the end", what);
    fmt::print(stderr,
               "  for a stack: gdb -batch -ex 'set follow-fork-mode child' -ex run -ex bt --args playtest ...\n");
}

}  // namespace

int Supervisor::run(const Script& script, const std::function<int(PlaytestProgress&)>& life) {
    PlaytestProgress& progress = makeSharedProgress();
    for (;; ++progress.restarts) {
        const int status = runInChild(life, progress);
        if (WIFSIGNALED(status)) {
            reportCrash(WTERMSIG(status), script, progress.line);
            return crashStatus;
        }
        if (WEXITSTATUS(status) != restartStatus) return WEXITSTATUS(status);
    }
}

// `_exit` runs no destructors or exit handlers and flushes no streams, hence the flush by hand.
void Supervisor::dieAndRestart() {
    std::fflush(stdout);
    ::_exit(restartStatus);
}

// Each call replaces the pending alarm, so the time counts from the latest one. When it runs out,
// SIGALRM kills the process, and `run` reports a hang.
void Supervisor::heartbeat() {
    ::alarm(hangSeconds);
}

}  // namespace vesper
