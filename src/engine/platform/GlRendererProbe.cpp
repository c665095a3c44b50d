/*
 * Learns the OpenGL renderer's name through a child process that prints it on standard output. On
 * the asking side, Ask starts the command with a pipe, ReadAll drains that pipe and Reap collects
 * the exit status, all against one deadline. On the answering side, PrintAndExit makes a hidden
 * window and a renderer, prints one line and ends. Failures come back as text in the Answer, not
 * as exceptions.
 */
#include "engine/platform/GlRendererProbe.h"

#include <SDL_opengl.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

extern char** environ;

namespace engine {

namespace {

using Clock = std::chrono::steady_clock;

// More than any renderer's name; the rest of a runaway answer is read and dropped.
constexpr size_t kMaxAnswer = 1024;

GlRendererProbe::Answer Failed(std::string why) { return {std::nullopt, std::move(why)}; }

std::string GlRendererOf(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  // A match at position 0 only, so "opengl" and "opengles2" both pass.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string(info.name).rfind("opengl", 0) != 0) {
    return "";
  }
  using GetString = const GLubyte*(APIENTRY*)(GLenum);
  // The renderer's context is the current one once it is made.
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const GLubyte* name = getString && SDL_GL_GetCurrentContext() ? getString(GL_RENDERER) : nullptr;
  return name ? reinterpret_cast<const char*>(name) : "";
}

int MillisecondsLeft(Clock::time_point deadline) {
  // Rounded up, so 0.4 ms left polls for 1 ms instead of giving up early; held at zero because
  // poll takes a negative timeout as forever.
  const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
  return int(std::max<int64_t>(0, left.count()));
}

// Everything the child prints until it closes its output, or until the deadline; false then.
bool ReadAll(int fd, Clock::time_point deadline, std::string& text) {
  char buffer[256];
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    const int polled = poll(&ready, 1, MillisecondsLeft(deadline));
    if (polled < 0 && errno == EINTR) continue;
    if (polled <= 0) return false;
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) return true;
    // With 1000 characters kept and 256 read, 24 are appended; later reads append none but still
    // empty the pipe, so the child cannot block on a full one.
    text.append(buffer, std::min(size_t(got), kMaxAnswer - std::min(kMaxAnswer, text.size())));
  }
}

// The child's exit status once it has ended by the deadline; none, and the child killed, if not.
std::optional<int> Reap(pid_t pid, Clock::time_point deadline) {
  int status = 0;
  for (;;) {
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return status;
    if (done < 0 && errno != EINTR) return std::nullopt;  // not ours to wait for, nor to kill
    if (Clock::now() >= deadline) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  kill(pid, SIGKILL);
  // Even a killed child stays a zombie until it is waited for.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> GlRendererProbe::OwnCommand() { return {"/proc/self/exe", kVerb}; }

GlRendererProbe::Answer GlRendererProbe::Ask(const std::vector<std::string>& command,
                                             std::chrono::milliseconds timeout) {
  const Clock::time_point deadline = Clock::now() + timeout;
  if (command.empty()) return Failed("no command to ask");
  int out[2];
  // Close-on-exec keeps both pipe ends out of the child; the copy that dup2 puts on its standard
  // output stays open.
  if (pipe2(out, O_CLOEXEC) != 0) return Failed(std::string("no pipe: ") + std::strerror(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, command[0].c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent's write end must go before reading, or the pipe would never report its end.
  close(out[1]);
  // posix_spawn returns the error number itself, so errno is not consulted.
  if (spawned != 0) {
    close(out[0]);
    return Failed("cannot start it: " + std::string(std::strerror(spawned)));
  }
  std::string text;
  const bool whole = ReadAll(out[0], deadline, text);
  close(out[0]);
  // After an incomplete read the deadline becomes now: a child that has not ended by the first
  // check is killed.
  const std::optional<int> status = Reap(pid, whole ? deadline : Clock::now());
  const std::string waited = std::to_string(timeout.count()) + " ms";
  if (!whole || !status) return Failed("no answer within " + waited);
  if (WIFSIGNALED(*status))
    return Failed("it ended on signal " + std::to_string(WTERMSIG(*status)));
  if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0) {
    return Failed("it ended with status " + std::to_string(WEXITSTATUS(*status)));
  }
  // Without a newline find gives npos and the whole text is taken; an empty line is still an
  // answer.
  return {text.substr(0, text.find('\n')), ""};
}

void GlRendererProbe::PrintAndExit() {
  std::string name;
  if (SDL_Init(SDL_INIT_VIDEO) == 0) {
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 64, 64, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, kAcceleratedFlags) : nullptr;
    if (renderer) name = GlRendererOf(renderer);
  }
  // Ask stops at the first newline, so one inside the name would cut it short.
  for (char& c : name) {
    if (c == '\n') c = ' ';
  }
  std::printf("%s\n", name.c_str());
  // _Exit does not flush stdio buffers, so the line would be lost in a pipe without this.
  std::fflush(stdout);
  std::_Exit(0);
}

}  // namespace engine
