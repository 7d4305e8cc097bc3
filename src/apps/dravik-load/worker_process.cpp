/*
 * Starts workers as copies of this program and exchanges lines of text with them over two pipes.
 * Spawn ties the pipes to the child's stdin and stdout; WorkerProcess owns this program's ends,
 * writing through Say and reading through a LineReader. A worker uses the same LineReader on its
 * own stdin and answers with SayLine. A closed pipe is the sign, in either direction, that the
 * other side has finished.
 */
#include "apps/dravik-load/worker_process.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <stdexcept>
#include <utility>

extern char** environ;

namespace DravikEngine::Load {
namespace {

constexpr std::size_t kReadBytes = 64 * 1024;

struct Spawned {
  pid_t pid;
  int input;
  int output;
};

// Close-on-exec keeps these ends out of workers started later. One that inherited the write end of
// another's input would hold it open, and CloseInput would go unnoticed there. The copies made by
// dup2 in the child do not have the flag.
std::array<int, 2> Pipe() {
  std::array<int, 2> ends;
  if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("dravik-load cannot make a pipe");
  return ends;
}

// In a process group of its own, so that a Ctrl-C reaches only this program, which then ends it in good order.
Spawned Spawn(const std::vector<std::string>& arguments) {
  const auto [input_read, input_write] = Pipe();
  const auto [output_read, output_write] = Pipe();

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input_read, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, output_write, STDOUT_FILENO);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  // An ignored signal stays ignored across exec, so the worker's SIGPIPE must be set back to its
  // default.
  sigemptyset(&defaults);
  for (const int signal : {SIGPIPE, SIGINT, SIGTERM}) sigaddset(&defaults, signal);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF);

  std::string program = "/proc/self/exe";
  std::vector<std::string> words = arguments;
  std::vector<char*> argv = {program.data()};
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // The child has its own copies. If this program kept output_write, reading the output would
  // never come to an end.
  close(input_read);
  close(output_write);
  if (failed) {
    close(input_write);
    close(output_read);
    throw std::runtime_error("dravik-load cannot start another process of its own");
  }
  return {pid, input_write, output_read};
}

}  // namespace

LineReader::LineReader(int descriptor) : descriptor_(descriptor) {
  fcntl(descriptor_, F_SETFL, fcntl(descriptor_, F_GETFL) | O_NONBLOCK);
}

void LineReader::Close() {
  if (descriptor_ >= 0) close(std::exchange(descriptor_, -1));
  closed_ = true;
}

void LineReader::ReadWhatIsThere() {
  char chunk[kReadBytes];
  while (!closed_ && descriptor_ >= 0) {
    const ssize_t count = read(descriptor_, chunk, sizeof chunk);
    if (count > 0) {
      buffer_.append(chunk, static_cast<std::size_t>(count));
    } else if (count == 0 || errno != EINTR) {
      // EAGAIN means only that nothing is there yet; end of file or another error closes the
      // reader for good.
      closed_ = count == 0 || errno != EAGAIN;
      return;
    }
  }
}

std::optional<std::string> LineReader::Next(double seconds) {
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  for (;;) {
    ReadWhatIsThere();
    // Lines already buffered are given even after the end, but text without a final newline is
    // not.
    if (const std::size_t end = buffer_.find('\n'); end != buffer_.npos) {
      std::string line = buffer_.substr(0, end);
      buffer_.erase(0, end + 1);
      return line;
    }
    // Rounded up, so that 0.4 ms left polls for 1 ms instead of spinning with a timeout of 0. With
    // seconds at 0 it reads once and returns.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(give_up - std::chrono::steady_clock::now());
    if (closed_ || left.count() <= 0) return std::nullopt;
    pollfd ready{.fd = descriptor_, .events = POLLIN};
    poll(&ready, 1, static_cast<int>(left.count()));
  }
}

std::unique_ptr<WorkerProcess> WorkerProcess::Start(const std::vector<std::string>& arguments) {
  const Spawned spawned = Spawn(arguments);
  return std::unique_ptr<WorkerProcess>(new WorkerProcess(spawned.pid, spawned.input, spawned.output));
}

WorkerProcess::~WorkerProcess() {
  CloseInput();
  output_.Close();
  // 0 means that it still runs. The second waitpid then reaps it, so that no zombie is left.
  if (waitpid(pid_, nullptr, WNOHANG) == 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

void WorkerProcess::Say(std::string_view line) {
  if (input_ < 0) return;
  const std::string whole = fmt::format("{}\n", line);
  // A worker that has ended closes the pipe: SIGPIPE is ignored, and the write fails.
  for (std::size_t done = 0; done < whole.size();) {
    const ssize_t count = write(input_, whole.data() + done, whole.size() - done);
    if (count < 0 && errno == EINTR) continue;
    // Once closed, later calls of Say do nothing; the loss shows at the end of the worker's
    // output.
    if (count <= 0) return CloseInput();
    done += static_cast<std::size_t>(count);
  }
}

void WorkerProcess::CloseInput() {
  if (input_ >= 0) close(std::exchange(input_, -1));
}

void SayLine(std::string_view line) {
  fmt::print("{}\n", line);
  // Into a pipe stdout is buffered in blocks, so without this the line could stay here while the
  // reader waits for it.
  std::fflush(stdout);
}

}  // namespace DravikEngine::Load
