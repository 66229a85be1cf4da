#include "tests/tools/wingdiv_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace wingdiv_test {
namespace {

std::string read_whole(const std::string& path) {
  std::ifstream file(path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

int make_temp_file(std::string& path) {
  char name[] = "/tmp/wingdiv_test_XXXXXX";
  const int fd = mkstemp(name);
  path = name;
  return fd;
}

std::vector<char*> argv_of(std::vector<std::string>& texts) {
  std::vector<char*> argv;
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  return argv;
}

void close_once(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

}  // namespace

PipedWingdiv::PipedWingdiv(const std::string& command, const std::vector<std::string>& args) {
  // A write to a program that has ended must fail here, not end the test.
  signal(SIGPIPE, SIG_IGN);
  int to_program[2];
  int from_program[2];
  if (pipe2(to_program, O_CLOEXEC) != 0 || pipe2(from_program, O_CLOEXEC) != 0) std::abort();
  std::vector<std::string> argv_text = {WINGDIV_EXE, command};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  const std::vector<char*> argv = argv_of(argv_text);
  pid_ = fork();
  if (pid_ == 0) {
    // The program meets a closed reader as it would in a shell.
    signal(SIGPIPE, SIG_DFL);
    dup2(to_program[0], STDIN_FILENO);
    dup2(from_program[1], STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDERR_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  close(to_program[0]);
  close(from_program[1]);
  input_ = to_program[1];
  output_ = from_program[0];
}

PipedWingdiv::~PipedWingdiv() { wait(); }

void PipedWingdiv::write_input(const std::string& text) {
  if (write(input_, text.data(), text.size()) != static_cast<ssize_t>(text.size())) std::abort();
}

void PipedWingdiv::close_input() { close_once(input_); }

std::string PipedWingdiv::read_line() {
  std::string line;
  char c = 0;
  while (output_ >= 0 && read(output_, &c, 1) == 1) {
    line += c;
    if (c == '\n') break;
  }
  return line;
}

void PipedWingdiv::close_output() { close_once(output_); }

int PipedWingdiv::wait() {
  close_input();
  close_output();
  if (pid_ <= 0) return -1;
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> lines_of(const std::string& text, const std::string& end) {
  std::vector<std::string> lines;
  for (std::size_t start = 0, at; (at = text.find(end, start)) != std::string::npos; start = at + end.size()) {
    lines.push_back(text.substr(start, at - start));
  }
  return lines;
}

WingdivRun run_wingdiv(const std::string& command, const std::vector<std::string>& args, Output output,
                       const std::string& input) {
  std::string out_path, err_path, in_path;
  const int out_fd = make_temp_file(out_path);
  const int err_fd = make_temp_file(err_path);
  const int in_fd = make_temp_file(in_path);
  if (write(in_fd, input.data(), input.size()) != static_cast<ssize_t>(input.size())) std::abort();
  lseek(in_fd, 0, SEEK_SET);
  std::vector<std::string> argv_text = {WINGDIV_EXE, command};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  const std::vector<char*> argv = argv_of(argv_text);
  const pid_t pid = fork();
  if (pid == 0) {
    if (output == Output::DeviceFull) {
      const int full = open("/dev/full", O_WRONLY);
      dup2(full, STDOUT_FILENO);
    } else if (output == Output::Closed) {
      close(STDOUT_FILENO);
    } else {
      dup2(out_fd, STDOUT_FILENO);
    }
    dup2(err_fd, STDERR_FILENO);
    dup2(in_fd, STDIN_FILENO);
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  close(out_fd);
  close(err_fd);
  close(in_fd);
  WingdivRun run{WIFEXITED(status) ? WEXITSTATUS(status) : -1, WIFSIGNALED(status) ? WTERMSIG(status) : 0,
                 read_whole(out_path), read_whole(err_path)};
  std::remove(out_path.c_str());
  std::remove(err_path.c_str());
  std::remove(in_path.c_str());
  return run;
}

}  // namespace wingdiv_test
