/*
 * Starts a program through env in a process group of its own and follows it by its output and exit
 * code. The output goes to a file in the object's folder, which WaitForLine and Output read back.
 * IsRunning also collects the exit code, and the other methods rely on it to learn that the
 * process has ended.
 */
#include "support/io/child_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <csignal>
#include <functional>
#include <thread>

#include "engine/io/driver.h"

namespace DravikEngine::Testing {
namespace {

using namespace std::chrono_literals;

bool WaitUntil(const std::function<bool()>& done, double seconds) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > give_up) return false;
    // Keeps this process's own connections served while it waits, as the child may depend on them.
    if (QCoreApplication::instance()) PollIo();
    std::this_thread::sleep_for(2ms);
  }
  return true;
}

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment) {
  // Neither the developer's keychain nor their data folder is touched.
  std::vector<std::string> words = {"env",
                                    "DBUS_SESSION_BUS_ADDRESS=disabled:", "XDG_DATA_HOME=" + folder_.path().string()};
  // Comes after the defaults because env applies assignments in order, so a caller can replace
  // either of them.
  words.insert(words.end(), environment.begin(), environment.end());
  words.push_back(program);
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // The pointers lead into the strings of words, which must not change from here until execv.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  // A file, unlike a pipe, never fills up while the test is busy elsewhere.
  const int output = open((folder_.path() / "output").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  pid_ = fork();
  if (pid_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // Parent and child both set the group, so it exists whichever of them runs first, and the
    // destructor can kill it as a whole.
    setpgid(0, 0);
    dup2(open("/dev/null", O_RDONLY | O_CLOEXEC), STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    execv("/usr/bin/env", argv.data());
    _exit(127);
  }
  close(output);
  if (pid_ < 0) throw std::runtime_error("cannot start " + program.string());
  setpgid(pid_, pid_);
}

ChildProcess::~ChildProcess() {
  if (IsRunning()) {
    kill(-pid_, SIGKILL);  // With all that it started.
    waitpid(pid_, nullptr, 0);
  }
  if (testing::Test::HasFailure()) std::cerr << "Output of process " << pid_ << ":\n" << Output();
}

std::optional<std::string> ChildProcess::WaitForLine(std::string_view part, double seconds) {
  std::optional<std::string> found;
  const auto look = [&] {
    // Asked before the output is read: in the other order, a line written just before the exit
    // could be missed.
    const bool running = IsRunning();
    const std::string output = Output();
    // Takes complete lines only and moves on past the one found, so the next call continues after
    // it. Lines that did not match are passed for good.
    for (std::size_t end; !found && (end = output.find('\n', read_up_to_)) != output.npos; read_up_to_ = end + 1) {
      const std::string line = output.substr(read_up_to_, end - read_up_to_);
      if (line.find(part) != line.npos) found = line;
    }
    return found || !running;
  };
  WaitUntil(look, seconds);
  return found;
}

std::optional<int> ChildProcess::Wait(double seconds) {
  WaitUntil([this] { return !IsRunning(); }, seconds);
  return exit_code_;
}

void ChildProcess::Signal(int signal) {
  if (IsRunning()) kill(pid_, signal);
}

std::optional<int> ChildProcess::Stop() {
  Signal(SIGTERM);
  return Wait();
}

bool ChildProcess::IsRunning() {
  // A process can be collected only once, so the code is kept and waitpid is not called again. A
  // death by signal counts as 128 plus its number: SIGKILL, 9, gives 137.
  if (int status; !exit_code_ && waitpid(pid_, &status, WNOHANG) == pid_) {
    exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  return !exit_code_;
}

std::string ChildProcess::Output() const { return ReadWholeFile(folder_.path() / "output"); }

}  // namespace DravikEngine::Testing
