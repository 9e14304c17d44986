#pragma once
// Starting the desktop program from a test.

#include <sys/types.h>

#include <string>
#include <vector>

namespace probe {

/// A started process; the destructor kills it if it still runs.
class Process {
public:
    /// Starts `argv` with extra environment entries ("NAME=value"); stderr and stdout go to `log`.
    Process(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& log);
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t pid() const { return pid_; }
    bool running();
    /// Waits up to `seconds`; returns the exit status, or -1 on a timeout or a signal.
    int wait(double seconds);

private:
    pid_t pid_ = -1;
    int status_ = -2;
};

/// Runs a command to its end and returns its exit status, with stdout in `output`.
int run(const std::string& command, std::string& output, double timeoutSeconds = 60);

/// A fresh folder under the test's temporary directory.
std::string makeTempDir(const std::string& name);
std::string readFile(const std::string& path);

}  // namespace probe
