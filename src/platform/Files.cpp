#include "platform/Files.h"

#include <algorithm>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/CodePage.h"
#include "platform/Memory.h"

namespace plat {

std::string HostPath(const std::string& name) {
  std::string path = name;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  return path;
}

std::string NarrowName(const std::string& name) { return Utf8ToCp932(name); }

std::wstring WideName(const std::string& name) { return Utf8ToWide(name); }

std::string TrimName(const std::string& name) {
  static const std::string kZenBlank = "\xE3\x80\x80";
  auto zenAt = [&name](size_t i) { return name.compare(i, kZenBlank.size(), kZenBlank) == 0; };
  size_t begin = 0;
  for (;;) {
    if (begin < name.size() && (name[begin] == ' ' || name[begin] == '\t')) {
      ++begin;
    } else if (zenAt(begin)) {
      begin += kZenBlank.size();
    } else {
      break;
    }
  }
  // Tabs behind the name are kept, as the narrow trimming keeps them.
  size_t end = name.size();
  for (;;) {
    if (end > begin && name[end - 1] == ' ') {
      --end;
    } else if (end >= begin + kZenBlank.size() && zenAt(end - kZenBlank.size())) {
      end -= kZenBlank.size();
    } else {
      break;
    }
  }
  return name.substr(begin, end - begin);
}

namespace {

long long writeLimit = -1;
std::function<void()> writeHook;
std::exception_ptr readFault;

// Opens a regular file for reading. O_NONBLOCK keeps a FIFO from waiting for a
// writer; the type is checked on the opened descriptor, so nothing can swap the
// file between the check and the read.
int OpenRegular(const std::string& name, struct stat& st) {
  const std::string host = HostPath(name);
  if (host.empty()) return -1;
  int fd = open(host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return -1;
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    return -1;
  }
  return fd;
}

// Reads until the end of the file or until `limit` bytes are exceeded. Files of
// /proc report no size, so the limit is also kept while reading. The bytes go
// straight into their string, sized for the size the file reports and one byte more,
// so that the read which finds the end needs no more room; a large file's room is
// faulted in at once rather than page by page.
template <class Bytes>
FileRead ReadFd(int fd, long long sizeHint, long long limit, Bytes& bytes) {
  bytes.clear();
  if (limit >= 0 && sizeHint > limit) return FileRead::TooLarge;
  // Room for at most one byte past the limit: that byte says the file exceeds it.
  const auto bounded = [limit](size_t room) {
    return limit >= 0 ? std::min(room, static_cast<size_t>(limit) + 1) : room;
  };
  size_t room = bounded(sizeHint > 0 ? static_cast<size_t>(sizeHint) + 1 : size_t{4096});
  bytes.reserve(room);
  // A block from operator new: its pages at once rather than one trap each.
  if constexpr (!std::is_same_v<Bytes, FileBytes>) {
    if (room >= kFileBlockFrom) ReadyLargeBlock(bytes.data(), bytes.capacity());
  }
  bytes.resize(room);
  size_t have = 0;
  for (;;) {
    if (have == bytes.size()) {
      if (limit >= 0 && have > static_cast<size_t>(limit)) {
        bytes.clear();
        return FileRead::TooLarge;
      }
      bytes.resize(bounded(2 * have));
    }
    const ssize_t n = read(fd, bytes.data() + have, bytes.size() - have);
    if (n < 0) {
      if (errno == EINTR) continue;
      bytes.clear();
      return FileRead::ReadError;
    }
    if (n == 0) break;
    have += static_cast<size_t>(n);
  }
  bytes.resize(have);
  if (limit >= 0 && have > static_cast<size_t>(limit)) {
    bytes.clear();
    return FileRead::TooLarge;
  }
  return FileRead::Ok;
}

template <class Bytes>
FileRead ReadRegular(const std::string& name, long long limit, Bytes& bytes) {
  if (readFault) std::rethrow_exception(std::exchange(readFault, nullptr));
  bytes.clear();
  struct stat st {};
  int fd = OpenRegular(name, st);
  if (fd < 0) return FileRead::NotFound;
  FileRead r = ReadFd(fd, static_cast<long long>(st.st_size), limit, bytes);
  close(fd);
  if (r != FileRead::Ok) bytes.clear();
  return r;
}

// Bytes go out in pieces of this size, so a test can step in between two of them.
constexpr size_t kWriteChunk = size_t{1} << 20;

bool WriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    size_t want = std::min(bytes.size() - done, kWriteChunk);
    if (writeLimit >= 0) {
      if (writeLimit == 0) {
        errno = ENOSPC;
        return false;
      }
      if (static_cast<long long>(want) > writeLimit) want = static_cast<size_t>(writeLimit);
    }
    ssize_t n = write(fd, bytes.data() + done, want);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (writeLimit >= 0) writeLimit -= n;
    done += static_cast<size_t>(n);
    if (writeHook && done < bytes.size()) writeHook();
  }
  return true;
}

// The signals that end the program from outside (Ctrl+C, Ctrl+\, a closed terminal,
// kill) wait while a file is written and put in its place, and arrive right after:
// the file is then whole and nothing is left beside it.
class EndSignalsHeld {
 public:
  EndSignalsHeld() {
    sigset_t held;
    sigemptyset(&held);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) sigaddset(&held, sig);
    held_ = sigprocmask(SIG_BLOCK, &held, &before_) == 0;
  }
  ~EndSignalsHeld() {
    const int saved = errno;
    if (held_) sigprocmask(SIG_SETMASK, &before_, nullptr);
    errno = saved;
  }
  EndSignalsHeld(const EndSignalsHeld&) = delete;
  EndSignalsHeld& operator=(const EndSignalsHeld&) = delete;

 private:
  sigset_t before_{};
  bool held_ = false;
};

// The file that a write of the settings replaces: a link to a regular file leads to
// that file, so a settings file kept elsewhere stays linked. Any other name, a link to
// a device or to nothing included, is replaced itself and nothing behind it is touched.
std::string ReplacedPath(const std::string& host) {
  struct stat lst {};
  struct stat st {};
  if (lstat(host.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode) && stat(host.c_str(), &st) == 0 &&
      S_ISREG(st.st_mode)) {
    if (char* real = realpath(host.c_str(), nullptr)) {
      std::string target(real);
      std::free(real);
      return target;
    }
  }
  return host;
}

bool HasWriteBit(mode_t mode) { return (mode & 0222) != 0; }

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Where an output file goes.
struct OutputTarget {
  std::string path;      // the file replaced or made; a link to a regular file leads there
  bool exists = false;
  bool inPlace = false;  // its folder takes no new file: it is written where it stands
};

// False, with errno set, when the output must not be written at all. Modes are read
// as the learner reads them: a file or folder without any write bit refuses writing
// even to root, whom the system itself would let write.
bool ResolveOutput(const std::string& host, OutputTarget& t) {
  t.path = host;
  struct stat st {};
  if (stat(host.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      errno = EISDIR;
      return false;
    }
    if (!S_ISREG(st.st_mode)) {  // a device or a FIFO, or a link to one
      errno = EPERM;
      return false;
    }
    if (!HasWriteBit(st.st_mode)) {
      errno = EACCES;
      return false;
    }
    if (access(host.c_str(), W_OK) != 0) return false;
    struct stat lst {};
    if (lstat(host.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) {
      char* real = realpath(host.c_str(), nullptr);
      if (real == nullptr) return false;
      t.path = real;
      std::free(real);
    }
    t.exists = true;
  } else if (errno != ENOENT) {
    return false;
  }
  // A missing file, or a link to nothing (which then gives way to the file), needs a
  // folder that takes new files; a file that is there is written in place without one.
  const std::string folder = FolderOf(t.path);
  struct stat dst {};
  int refused = 0;
  if (stat(folder.c_str(), &dst) != 0) {
    refused = errno;
  } else if (!HasWriteBit(dst.st_mode)) {
    refused = EACCES;
  } else if (access(folder.c_str(), W_OK | X_OK) != 0) {
    refused = errno;
  }
  if (refused == 0) return true;
  if (!t.exists) {
    errno = refused;
    return false;
  }
  t.inPlace = true;
  return true;
}

mode_t NewFileMode(const std::string& target) {
  struct stat st {};
  if (stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode)) return st.st_mode & 07777;
  mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

// The bytes go to a new file beside the target, piece by piece as `make` hands them
// on, and the file then takes the target's place; a write that fails or a `make` that
// throws leaves nothing beside it.
bool WriteBeside(const std::string& target, const MakeBytes& make, bool sync) {
  std::string temp = target + ".XXXXXX";
  int fd = mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = true;
  int saved = 0;
  try {
    make([&](std::string_view bytes) {
      if (ok && !WriteAll(fd, bytes)) {
        ok = false;
        saved = errno;
      }
    });
  } catch (...) {
    close(fd);
    unlink(temp.c_str());
    throw;
  }
  if (ok) {
    ok = fchmod(fd, NewFileMode(target)) == 0 && (!sync || fsync(fd) == 0);
    saved = errno;
  }
  if (close(fd) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (ok && rename(temp.c_str(), target.c_str()) != 0) {
    ok = false;
    saved = errno;
  }
  if (!ok) {
    unlink(temp.c_str());
    errno = saved;
  }
  return ok;
}

// Room for `size` bytes from the start of the file, taken before its old text is
// touched: a full disk refuses here. A file system that cannot reserve room is
// written as it comes.
bool Reserve(int fd, size_t size, off_t oldSize) {
  if (size == 0) return true;
  if (writeLimit >= 0 && static_cast<long long>(size) > writeLimit) {
    errno = ENOSPC;
    return false;
  }
  if (fallocate(fd, 0, 0, static_cast<off_t>(size)) == 0) return true;
  if (errno == EOPNOTSUPP || errno == ENOSYS) return true;
  const int saved = errno;
  (void)!ftruncate(fd, oldSize);  // a reservation cut short may have lengthened the file
  errno = saved;
  return false;
}

// The bytes written over the file where it stands.
bool WriteInPlace(const std::string& path, const std::string& bytes) {
  // Without blocking: a FIFO put at the name since it was looked at never waits.
  const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = fstat(fd, &st) == 0;
  if (ok && !S_ISREG(st.st_mode)) {
    errno = EPERM;
    ok = false;
  }
  ok = ok && Reserve(fd, bytes.size(), st.st_size) && WriteAll(fd, bytes) &&
       ftruncate(fd, static_cast<off_t>(bytes.size())) == 0;
  int saved = errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    saved = errno;
  }
  if (!ok) errno = saved;
  return ok;
}

}  // namespace

FileRead ReadBinaryFile(const std::string& name, std::string& bytes) {
  return ReadRegular(name, kMaxReadBytes, bytes);
}
FileRead ReadBinaryFile(const std::string& name, FileBytes& bytes) { return ReadRegular(name, kMaxReadBytes, bytes); }

FileRead ReadFileHead(const std::string& name, size_t count, std::string& bytes) {
  bytes.clear();
  struct stat st {};
  int fd = OpenRegular(name, st);
  if (fd < 0) return FileRead::NotFound;
  bytes.resize(count);
  size_t got = 0;
  FileRead r = FileRead::Ok;
  while (got < count) {
    ssize_t n = read(fd, bytes.data() + got, count - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      r = FileRead::ReadError;
      break;
    }
    if (n == 0) break;
    got += static_cast<size_t>(n);
  }
  close(fd);
  bytes.resize(r == FileRead::Ok ? got : 0);
  return r;
}

namespace {

template <class Text>
void TextModeInPlace(Text& text) {
  // The text ends at the first end-of-file mark; a CR before an LF goes. In place: a
  // large file is held once. The bytes between two CRs move as one block, and a text
  // without CR (most files) does not move at all.
  const size_t end = std::min(text.find('\x1A'), text.size());
  char* p = text.data();
  auto nextCr = [p, end](size_t from) {
    const void* cr = std::memchr(p + from, '\r', end - from);
    return cr != nullptr ? static_cast<size_t>(static_cast<const char*>(cr) - p) : end;
  };
  size_t from = nextCr(0);
  size_t to = from;
  while (from < end) {
    // p[from] is a CR: it stays unless an LF follows.
    if (from + 1 == end || p[from + 1] != '\n') p[to++] = '\r';
    ++from;
    const size_t stop = nextCr(from);
    std::memmove(p + to, p + from, stop - from);
    to += stop - from;
    from = stop;
  }
  text.resize(to);
}

template <class Text>
FileRead ReadWholeText(const std::string& name, Text& text) {
  text.clear();
  FileRead r = ReadBinaryFile(name, text);
  if (r != FileRead::Ok) {
    text.clear();
    return r;
  }
  TextModeInPlace(text);
  return FileRead::Ok;
}

}  // namespace

void ToTextMode(std::string& text) { TextModeInPlace(text); }
void ToTextMode(FileBytes& text) { TextModeInPlace(text); }
FileRead ReadTextFile(const std::string& name, std::string& text) { return ReadWholeText(name, text); }
FileRead ReadTextFile(const std::string& name, FileBytes& text) { return ReadWholeText(name, text); }

bool CanOpenForReading(const std::string& name) {
  struct stat st {};
  int fd = OpenRegular(name, st);
  if (fd < 0) return false;
  close(fd);
  return true;
}

bool WriteWholeFile(const std::string& name, const std::string& bytes, FileUse use) {
  return WriteWholeFileFrom(name, use, [&bytes](const PutBytes& put) { put(bytes); });
}

bool WriteWholeFileFrom(const std::string& name, FileUse use, const MakeBytes& make) {
  const std::string host = HostPath(name);
  if (host.empty()) {
    errno = ENOENT;
    return false;
  }
  OutputTarget t;
  if (use == FileUse::Output) {
    if (!ResolveOutput(host, t)) return false;
  } else {
    t.path = ReplacedPath(host);
  }
  const EndSignalsHeld held;
  if (t.inPlace) {
    // The room is reserved for the whole text before the old one is touched, so the
    // text is gathered first.
    std::string bytes;
    make([&bytes](std::string_view piece) { bytes.append(piece); });
    return WriteInPlace(t.path, bytes);
  }
  return WriteBeside(t.path, make, use == FileUse::Settings);
}

bool CanReplaceSettingsFile(const std::string& name) {
  const std::string host = HostPath(name);
  return !host.empty() && access(FolderOf(ReplacedPath(host)).c_str(), W_OK | X_OK) == 0;
}

bool CanWriteOutputFile(const std::string& name) {
  const std::string host = HostPath(name);
  if (host.empty()) {
    errno = ENOENT;
    return false;
  }
  OutputTarget t;
  return ResolveOutput(host, t);
}

std::string CurrentDirectory() {
  std::string buf(4096, '\0');
  if (getcwd(buf.data(), buf.size()) == nullptr) return std::string();
  buf.resize(std::strlen(buf.c_str()));
  return buf;
}

std::string LastErrorText() { return Utf8ToCp932(std::strerror(errno)); }

void SetWriteLimitForTests(long long bytes) { writeLimit = bytes; }

void SetWriteHookForTests(std::function<void()> hook) { writeHook = std::move(hook); }

void ThrowOnNextReadForTests(std::exception_ptr fault) { readFault = std::move(fault); }

}  // namespace plat
