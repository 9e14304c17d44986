/*
 * Runs other programs for the tests and collects what they leave behind. Process forks a child
 * with its output sent to a log and lets the test poll or wait for it, while run() blocks on a
 * shell command and captures its stdout. In Process, status_ stays -2 until running() or the
 * destructor has reaped the child, so the pid is waited for successfully just once.
 */
#include "program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace probe {

Process::Process(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& log) {
    pid_ = fork();
    // The parent leaves here, also when fork failed and pid_ is -1; running() is then false and
    // wait() gives -1. All that follows runs in the child.
    if (pid_ != 0) return;
    // putenv keeps the pointer it is given, so each entry needs a copy that lives until exec.
    for (const auto& entry : env) putenv(strdup(entry.c_str()));
    int fd = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        dup2(fd, 1);
        dup2(fd, 2);
        close(fd);
    }
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    execvp(args[0], args.data());
    // Reached only if exec failed. _exit skips the exit handlers and stdio buffers inherited from
    // the test process; wait() reports 127.
    _exit(127);
}

Process::~Process() {
    if (running()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, &status_, 0);
    }
}

bool Process::running() {
    // Once reaped, the pid may be reused by the system, so it must not be waited for or signalled
    // again.
    if (pid_ <= 0 || status_ != -2) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
        status_ = status;
        return false;
    }
    return true;
}

int Process::wait(double seconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (running() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // The status is a raw waitpid value: an exit code must be unpacked from it, and death by a
    // signal becomes -1.
    if (running() || status_ == -2) return -1;
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

int run(const std::string& command, std::string& output, double timeoutSeconds) {
    char timeout[32];
    // Rounds to whole seconds, so 60 gives the prefix "timeout 60 ".
    std::snprintf(timeout, sizeof timeout, "timeout %.0f ", timeoutSeconds);
    FILE* pipe = popen((timeout + command).c_str(), "r");
    if (!pipe) return -1;
    output.clear();
    char buf[4096];
    while (std::size_t n = std::fread(buf, 1, sizeof buf, pipe)) output.append(buf, n);
    int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string makeTempDir(const std::string& name) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/pp-" + name + "-XXXXXX";
    // mkdtemp overwrites the XXXXXX in place, so it needs a writable, null-terminated buffer. On
    // failure the result is an empty string.
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    const char* dir = mkdtemp(buf.data());
    return dir ? dir : "";
}

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace probe
