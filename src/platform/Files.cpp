#include "platform/Files.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/CodePage.h"

namespace plat {

std::string HostPath(const std::string& cp932Name) {
  // Convert first: a CP932 trail byte may be 0x5C and is no separator.
  std::string path = Cp932ToUtf8(cp932Name);
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

namespace {
bool IsRegularOrMissing(const std::string& host) {
  struct stat st {};
  if (stat(host.c_str(), &st) != 0) return true;
  return !S_ISDIR(st.st_mode);
}
}  // namespace

bool ReadBinaryFile(const std::string& cp932Name, std::string& bytes) {
  std::string host = HostPath(cp932Name);
  if (host.empty() || !IsRegularOrMissing(host)) return false;
  std::ifstream f(host, std::ios::binary);
  if (!f) return false;
  bytes.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
  return true;
}

bool ReadTextFile(const std::string& cp932Name, std::string& text) {
  std::string raw;
  if (!ReadBinaryFile(cp932Name, raw)) return false;
  text.clear();
  text.reserve(raw.size());
  for (size_t i = 0; i < raw.size(); ++i) {
    char c = raw[i];
    if (c == '\x1A') break;
    if (c == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') continue;
    text.push_back(c);
  }
  return true;
}

bool CanOpenForReading(const std::string& cp932Name) {
  std::string host = HostPath(cp932Name);
  if (host.empty() || !IsRegularOrMissing(host)) return false;
  std::ifstream f(host, std::ios::binary);
  return static_cast<bool>(f);
}

bool WriteWholeFile(const std::string& cp932Name, const std::string& bytes) {
  std::ofstream f(HostPath(cp932Name), std::ios::binary | std::ios::trunc);
  if (!f) return false;
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  f.flush();
  return static_cast<bool>(f);
}

std::string CurrentDirectory() {
  std::string buf(4096, '\0');
  if (getcwd(buf.data(), buf.size()) == nullptr) return std::string();
  buf.resize(std::strlen(buf.c_str()));
  return Utf8ToCp932(buf);
}

std::string LastErrorText() { return Utf8ToCp932(std::strerror(errno)); }

}  // namespace plat
