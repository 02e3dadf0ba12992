/*
 * Starts other programs for the learner and does the console's file chores: running an editor or a
 * help viewer, listing a folder, and deleting a file after asking. Programs start through fork and
 * execvp on an argument list, after a PATH search confirms that a runnable regular file exists.
 * Names the learner typed go through HostPath for the host and through NarrowName for display.
 */
#include "platform/Process.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Console.h"
#include "platform/Files.h"

namespace plat {
namespace {

bool IsRunnableFile(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

bool InPath(const std::string& program) {
  if (program.empty()) return false;
  if (program.find('/') != std::string::npos) return IsRunnableFile(program);
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::string all(path);
  size_t start = 0;
  // An empty PATH entry, at either end or between two colons, stands for the current folder. The
  // loop runs once past the last colon, so "/bin:" tries /bin and then ".".
  while (start <= all.size()) {
    size_t end = all.find(':', start);
    if (end == std::string::npos) end = all.size();
    std::string dir(end > start ? all.substr(start, end - start) : std::string("."));
    dir += '/';
    dir += program;
    if (IsRunnableFile(dir)) return true;
    start = end + 1;
  }
  return false;
}

// Starts the program with its arguments and waits; false when it could not start.
// A pipe closed on exec tells the parent whether the exec itself failed.
bool RunAndWait(const std::string& program, const std::vector<std::string>& args) {
  // Console output buffered so far goes out before the child takes the terminal, so it cannot
  // appear after what the child prints.
  ConFlush();
  if (!InPath(program)) return false;
  int report[2];
  // The write end closes by itself when execvp succeeds, so the parent's read sees end of file.
  // When exec fails, the child first writes its errno, and the read returns those bytes instead.
  if (pipe2(report, O_CLOEXEC) != 0) return false;
  pid_t pid = fork();
  if (pid < 0) {
    close(report[0]);
    close(report[1]);
    return false;
  }
  if (pid == 0) {
    close(report[0]);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(program.c_str(), argv.data());
    int err = errno;
    ssize_t ignored = write(report[1], &err, sizeof err);
    (void)ignored;
    // _exit runs none of the atexit handlers or stream flushes the child inherited from the
    // parent.
    _exit(127);
  }
  close(report[1]);
  int err = 0;
  ssize_t n;
  do {
    n = read(report[0], &err, sizeof err);
  } while (n < 0 && errno == EINTR);
  close(report[0]);
  int status = 0;
  // The child is reaped whatever happened, but its exit status is never examined: a program that
  // starts and then fails still counts as started.
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) break;
  }
  return n == 0;
}

// A file handed to an editor or viewer is never taken for one of its options: a
// name that begins with '-' or '+' goes as ./name.
std::string FileArgument(const std::string& name) {
  std::string host = HostPath(name);
  if (!host.empty() && (host[0] == '-' || host[0] == '+')) host = "./" + host;
  return host;
}

// A configured editor path: trimmed, and when it begins with a double quote, the
// quotes mark the one path and are not part of its name.
std::string ConfiguredProgram(const std::string& configured) {
  std::string path = TrimName(configured);
  // Without a closing quote, everything after the opening quote is the path. With one, anything
  // after it is dropped: "\"/usr/bin/vim\" -x" gives /usr/bin/vim.
  if (!path.empty() && path[0] == '"') {
    size_t close = path.find('"', 1);
    path = path.substr(1, close == std::string::npos ? std::string::npos : close - 1);
  }
  return HostPath(path);
}

std::string EnvEditor() {
  for (const char* name : {"VISUAL", "EDITOR"}) {
    const char* v = std::getenv(name);
    if (v != nullptr && *v != '\0') return v;
  }
  if (InPath("nano")) return "nano";
  return "vi";
}

}  // namespace

bool RunEditor(const std::string& program, const std::string& file) {
  std::string prog = program.empty() ? EnvEditor() : ConfiguredProgram(program);
  std::vector<std::string> args;
  if (!file.empty()) args.push_back(FileArgument(file));
  bool ok = RunAndWait(prog, args);
  if (!ok) {
    ConA() << "The editor " << NarrowName(prog) << " could not be started." << std::endl;
  }
  return ok;
}

void ListFolder(const std::string& folder) {
  std::string host = folder.empty() ? std::string(".") : HostPath(folder);
  std::string shown = NarrowName(folder.empty() ? CurrentDirectory() : folder);
  DIR* d = opendir(host.c_str());
  if (d == nullptr) {
    ConA() << "File Not Found: " << shown << std::endl;
    return;
  }
  std::vector<std::string> names;
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    struct stat st {};
    // Folders get a trailing slash. An entry that stat cannot read is listed without one.
    if (stat((host + "/" + n).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) n += "/";
    names.push_back(n);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  ConA() << " Directory of " << shown << '\n' << '\n';
  for (const auto& n : names) ConA() << NarrowName(n) << '\n';
  ConA() << "  " << names.size() << " File(s)" << std::endl;
}

void AskAndDeleteFile(const std::string& file) {
  std::string host = HostPath(file);
  const std::string shown = NarrowName(file);
  if (!CanOpenForReading(file)) {
    ConA() << "Could Not Find " << shown << std::endl;
    return;
  }
  ConA() << shown << ", Delete (Y/N)? " << std::flush;
  std::string answer;
  if (!ConGetLine(answer, 1024)) ConEndOfInput();
  // Only a reply that begins with Y or y deletes. Any other reply, an empty one included, keeps
  // the file.
  if (!answer.empty() && (answer[0] == 'Y' || answer[0] == 'y')) {
    if (std::remove(host.c_str()) != 0) ConA() << "Access is denied." << std::endl;
  }
}

void OpenHelpFile(const std::string& file) {
  // The desktop opener is used only when DISPLAY is set. Otherwise the help file is named and left
  // unopened, and a failure of the opener itself is not reported.
  if (InPath("xdg-open") && std::getenv("DISPLAY") != nullptr) {
    RunAndWait("xdg-open", {FileArgument(file)});
    return;
  }
  ConA() << "No viewer for \"" << NarrowName(file) << "\" on this machine." << std::endl;
}

}  // namespace plat
