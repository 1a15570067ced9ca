#include "bench/ProcessRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <system_error>

extern char** environ;

namespace {

// Starts the program with its standard output on outputFd or, where that is
// -1, into outputPath; returns its process id and the time it was started.
pid_t Start(const std::vector<std::string>& arguments, const std::string& outputPath, int outputFd,
            std::chrono::steady_clock::time_point& start)
{
    std::vector<std::string> texts = arguments;
    std::vector<char*> argv;
    for (std::string& text : texts)
        argv.push_back(text.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (outputFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, outputFd, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        throw std::system_error(spawned, std::generic_category(), "cannot start " + arguments[0]);
    return pid;
}

void WaitForSuccess(pid_t pid, const std::vector<std::string>& arguments)
{
    int status = 0;
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            throw std::system_error(errno, std::generic_category(), "waitpid");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(arguments[0] + " " + (arguments.size() > 1 ? arguments[1] : "") +
                                 " did not end with status 0");
}

}  // namespace

double RunProcessSeconds(const std::vector<std::string>& arguments, const std::string& outputPath)
{
    std::chrono::steady_clock::time_point start;
    const pid_t pid = Start(arguments, outputPath, -1, start);
    WaitForSuccess(pid, arguments);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double RunProcessUntilOutputSeconds(const std::vector<std::string>& arguments)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "pipe2");
    std::chrono::steady_clock::time_point start;
    pid_t pid = -1;
    try {
        pid = Start(arguments, {}, ends[1], start);
    } catch (...) {
        close(ends[0]);
        close(ends[1]);
        throw;
    }
    close(ends[1]);
    char byte = 0;
    ssize_t n = 0;
    while ((n = read(ends[0], &byte, 1)) < 0 && errno == EINTR) {
    }
    const auto reached = std::chrono::steady_clock::now();
    char rest[256];
    while (read(ends[0], rest, sizeof rest) > 0) {
    }
    close(ends[0]);
    WaitForSuccess(pid, arguments);
    if (n != 1)
        throw std::runtime_error(arguments[0] + " ended without writing its line");
    return std::chrono::duration<double>(reached - start).count();
}
