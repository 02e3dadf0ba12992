#include "platform/Process.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Console.h"
#include "platform/Files.h"

namespace plat {
namespace {

bool InPath(const std::string& program) {
  if (program.find('/') != std::string::npos) return access(program.c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  if (path == nullptr) return false;
  std::string all(path);
  size_t start = 0;
  while (start <= all.size()) {
    size_t end = all.find(':', start);
    if (end == std::string::npos) end = all.size();
    std::string dir(end > start ? all.substr(start, end - start) : std::string("."));
    dir += '/';
    dir += program;
    if (access(dir.c_str(), X_OK) == 0) return true;
    start = end + 1;
  }
  return false;
}

// Starts the program with its arguments and waits; false when it could not start.
bool RunAndWait(const std::string& program, const std::vector<std::string>& args) {
  ConFlush();
  if (!InPath(program)) return false;
  pid_t pid = fork();
  if (pid < 0) return false;
  if (pid == 0) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) break;
  }
  return true;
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

bool RunEditor(const std::string& program, const std::string& cp932File) {
  std::string prog = program.empty() ? EnvEditor() : HostPath(program);
  std::vector<std::string> args;
  if (!cp932File.empty()) args.push_back(HostPath(cp932File));
  bool ok = RunAndWait(prog, args);
  if (!ok) {
    ConA() << "The editor " << Utf8ToCp932(prog) << " could not be started." << std::endl;
  }
  return ok;
}

void ListFolder(const std::string& cp932Folder) {
  std::string host = cp932Folder.empty() ? std::string(".") : HostPath(cp932Folder);
  DIR* d = opendir(host.c_str());
  std::string shown = cp932Folder.empty() ? CurrentDirectory() : cp932Folder;
  if (d == nullptr) {
    ConA() << "File Not Found: " << shown << std::endl;
    return;
  }
  std::vector<std::string> names;
  while (dirent* e = readdir(d)) {
    std::string n = e->d_name;
    if (n == "." || n == "..") continue;
    struct stat st {};
    if (stat((host + "/" + n).c_str(), &st) == 0 && S_ISDIR(st.st_mode)) n += "/";
    names.push_back(n);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  ConA() << " Directory of " << shown << '\n' << '\n';
  for (const auto& n : names) ConA() << Utf8ToCp932(n) << '\n';
  ConA() << "  " << names.size() << " File(s)" << std::endl;
}

void AskAndDeleteFile(const std::string& cp932File) {
  std::string host = HostPath(cp932File);
  if (!CanOpenForReading(cp932File)) {
    ConA() << "Could Not Find " << cp932File << std::endl;
    return;
  }
  ConA() << cp932File << ", Delete (Y/N)? " << std::flush;
  std::string answer;
  if (!ConGetLine(answer, 1024)) ConEndOfInput();
  if (!answer.empty() && (answer[0] == 'Y' || answer[0] == 'y')) {
    if (std::remove(host.c_str()) != 0) ConA() << "Access is denied." << std::endl;
  }
}

void OpenHelpFile(const std::string& cp932File) {
  if (InPath("xdg-open") && std::getenv("DISPLAY") != nullptr) {
    RunAndWait("xdg-open", {HostPath(cp932File)});
    return;
  }
  ConA() << "No viewer for \"" << cp932File << "\" on this machine." << std::endl;
}

}  // namespace plat
