#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <functional>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "platform/Files.h"

namespace {

// A private folder for the files of one test.
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (std::filesystem::temp_directory_path() / "plenkor_files_XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override {
    plat::SetWriteLimitForTests(-1);
    plat::SetWriteHookForTests(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }
  std::vector<std::string> Entries(const std::string& sub = "") const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(sub.empty() ? dir_ : Path(sub))) {
      names.push_back(e.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string dir_;
};

std::string Slurp(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

TEST_F(FilesTest, OnlyRegularFilesAreReadAndNothingWaits) {
  const std::string fifo = Path("fifo");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string atLimit = Write("limit.txt", "");
  ASSERT_EQ(truncate(atLimit.c_str(), plat::kMaxReadBytes), 0);
  const std::string tooLarge = Write("large.txt", "");
  ASSERT_EQ(truncate(tooLarge.c_str(), plat::kMaxReadBytes + 1), 0);
  struct Case {
    std::string name;
    plat::FileRead result;
  };
  const Case cases[] = {
      {Write("a.txt", "abc"), plat::FileRead::Ok},
      {Path("missing.txt"), plat::FileRead::NotFound},
      {dir_, plat::FileRead::NotFound},
      {"/dev/zero", plat::FileRead::NotFound},
      {"/dev/urandom", plat::FileRead::NotFound},
      {fifo, plat::FileRead::NotFound},
      {"", plat::FileRead::NotFound},
      {"/proc/self/mem", plat::FileRead::ReadError},
      {atLimit, plat::FileRead::Ok},
      {tooLarge, plat::FileRead::TooLarge},
  };
  for (const Case& c : cases) {
    std::string bytes = "old";
    EXPECT_EQ(plat::ReadBinaryFile(c.name, bytes), c.result) << c.name;
    EXPECT_EQ(plat::CanOpenForReading(c.name), c.result != plat::FileRead::NotFound) << c.name;
    if (c.result != plat::FileRead::Ok) {
      EXPECT_EQ(bytes, "") << c.name;
    }
  }
}

TEST_F(FilesTest, FilesThatShowNoSizeAreReadToTheirEnd) {
  std::string bytes;
  ASSERT_EQ(plat::ReadBinaryFile("/proc/self/status", bytes), plat::FileRead::Ok);
  EXPECT_NE(bytes.find("Pid:"), std::string::npos);
}

TEST_F(FilesTest, HeadOfAFileIsReadWhateverItsSize) {
  const std::string big = Write("big.txt", "\xFF\xFE" "A");
  ASSERT_EQ(truncate(big.c_str(), plat::kMaxReadBytes + 1), 0);
  std::string head;
  EXPECT_EQ(plat::ReadFileHead(big, 3, head), plat::FileRead::Ok);
  EXPECT_EQ(head, std::string("\xFF\xFE" "A"));
  EXPECT_EQ(plat::ReadFileHead(Write("one.txt", "Z"), 3, head), plat::FileRead::Ok);
  EXPECT_EQ(head, "Z");
  EXPECT_EQ(plat::ReadFileHead("/dev/zero", 3, head), plat::FileRead::NotFound);
}

// Only a CR right before an LF goes; the first 0x1A ends the text, even between a CR
// and its LF.
TEST(TextMode, CrLfReadsAsLfAndTheEndMarkEndsTheText) {
  struct Case {
    std::string in, out;
  } cases[] = {
      {"", ""},
      {"LD GR1,GR2", "LD GR1,GR2"},
      {"A\r\nB\r\n", "A\nB\n"},
      {"\r\n", "\n"},
      {"A\rB\r", "A\rB\r"},
      {"\r\r\n\n\r", "\r\n\n\r"},
      {"AB\r\x1A\n", "AB\r"},
      {"\x1A" "A\r\n", ""},
      {"LD GR1\r\nST GR1,A\r\n\r\nRET\rX\n\x1A\r\n", "LD GR1\nST GR1,A\n\nRET\rX\n"},
      {std::string("A\0\r\nB\r", 6), std::string("A\0\nB\r", 5)},
  };
  for (const auto& c : cases) {
    std::string text = c.in;
    plat::ToTextMode(text);
    EXPECT_EQ(text, c.out) << testing::PrintToString(c.in);
    plat::FileBytes bytes(c.in.begin(), c.in.end());
    plat::ToTextMode(bytes);
    EXPECT_EQ(std::string_view(bytes), c.out) << testing::PrintToString(c.in);
  }
}

// A source's bytes, small or laid in huge pages, read as a plain string reads them;
// the size limit holds for them too.
TEST_F(FilesTest, ASourcesBytesReadAsAStringReadsThem) {
  for (size_t size : {size_t(5), plat::kFileBlockFrom - 1, plat::kFileBlockFrom + 123}) {
    std::string want(size, '\0');
    for (size_t i = 0; i < size; ++i) want[i] = static_cast<char>("LD GR1,A\r\n"[i % 10]);
    const std::string name = Write("src.txt", want);
    std::string plain;
    plat::FileBytes bytes;
    ASSERT_EQ(plat::ReadBinaryFile(name, plain), plat::FileRead::Ok) << size;
    ASSERT_EQ(plat::ReadBinaryFile(name, bytes), plat::FileRead::Ok) << size;
    EXPECT_EQ(plain, want) << size;
    EXPECT_TRUE(std::string_view(bytes) == want) << size;
    ASSERT_EQ(plat::ReadTextFile(name, plain), plat::FileRead::Ok) << size;
    ASSERT_EQ(plat::ReadTextFile(name, bytes), plat::FileRead::Ok) << size;
    EXPECT_TRUE(std::string_view(bytes) == plain) << size;
  }
  const std::string tooLarge = Write("large.txt", "");
  ASSERT_EQ(truncate(tooLarge.c_str(), plat::kMaxReadBytes + 1), 0);
  plat::FileBytes bytes("old");
  EXPECT_EQ(plat::ReadBinaryFile(tooLarge, bytes), plat::FileRead::TooLarge);
  EXPECT_TRUE(bytes.empty());
}

TEST_F(FilesTest, NamesAreTheHostsBytesWithForwardSlashes) {
  const std::string name = Path("caf\xC3\xA9 \xF0\x9F\x98\x80.txt");
  Write("caf\xC3\xA9 \xF0\x9F\x98\x80.txt", "x");
  std::string bytes;
  EXPECT_EQ(plat::ReadBinaryFile(name, bytes), plat::FileRead::Ok);
  std::string backslashed = name;
  backslashed[dir_.size()] = '\\';
  EXPECT_EQ(plat::ReadBinaryFile(backslashed, bytes), plat::FileRead::Ok);
  // Shown inside narrow text, a character CP932 lacks is a '?'; in wide text it is whole.
  EXPECT_EQ(plat::NarrowName("caf\xC3\xA9.txt"), "caf?.txt");
  EXPECT_EQ(plat::WideName("caf\xC3\xA9.txt"), L"caf\xE9.txt");
}

TEST_F(FilesTest, TypedNamesLoseOnlyTheBlanksAroundThem) {
  const std::string zen = "\xE3\x80\x80";
  struct Case {
    std::string typed, name;
  };
  const Case cases[] = {
      {"  a b.txt  ", "a b.txt"},
      {"\t" + zen + "a.txt" + zen + " ", "a.txt"},
      {"a.txt\t", "a.txt\t"},  // a tab behind is kept, as the narrow trimming keeps it
      // A character whose UTF-8 bytes look like CP932 lead bytes loses no blank behind it.
      {"\xE3\x81\x82 ", "\xE3\x81\x82"},
      {zen + zen, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(plat::TrimName(c.typed), c.name) << c.typed;
}

TEST_F(FilesTest, WriteReplacesTheFileWholeOrNotAtAll) {
  const std::string file = Write("plenkor.ini", "old contents\n");
  ASSERT_EQ(chmod(file.c_str(), 0640), 0);
  EXPECT_TRUE(plat::WriteWholeFile(file, "new\n", plat::FileUse::Settings));
  EXPECT_EQ(Slurp(file), "new\n");
  struct stat st {};
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  // A disk that fills up part way: the old file stays as it was, nothing is left beside it.
  for (long long limit : {0LL, 2LL}) {
    plat::SetWriteLimitForTests(limit);
    EXPECT_FALSE(plat::WriteWholeFile(file, "a longer text that does not fit\n", plat::FileUse::Settings)) << limit;
    plat::SetWriteLimitForTests(-1);
    EXPECT_EQ(Slurp(file), "new\n") << limit;
    EXPECT_EQ(Entries(), std::vector<std::string>{"plenkor.ini"}) << limit;
  }
  EXPECT_FALSE(plat::WriteWholeFile(Path("no folder/x.txt"), "x", plat::FileUse::Settings));
}

TEST_F(FilesTest, WriteThroughALinkKeepsTheLinkToARegularFileOnly) {
  mkdir(Path("elsewhere").c_str(), 0755);
  const std::string real = Write("elsewhere/settings.ini", "old\n");
  ASSERT_EQ(symlink(real.c_str(), Path("linked.ini").c_str()), 0);
  EXPECT_TRUE(plat::WriteWholeFile(Path("linked.ini"), "new\n", plat::FileUse::Settings));
  struct stat st {};
  ASSERT_EQ(lstat(Path("linked.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(Slurp(real), "new\n");

  // Settings linked to a FIFO: the link is replaced itself; the FIFO is not written.
  ASSERT_EQ(mkfifo(Path("elsewhere/fifo").c_str(), 0600), 0);
  ASSERT_EQ(symlink(Path("elsewhere/fifo").c_str(), Path("fifo.ini").c_str()), 0);
  EXPECT_TRUE(plat::WriteWholeFile(Path("fifo.ini"), "mine\n", plat::FileUse::Settings));
  ASSERT_EQ(lstat(Path("fifo.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(Slurp(Path("fifo.ini")), "mine\n");
  ASSERT_EQ(lstat(Path("elsewhere/fifo").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

ino_t InodeOf(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
}

// An output file (a dump) replaces only a regular file the learner can write; what
// the learner made read-only, and anything that is no regular file, stays as it is.
// Modes are set here as the learner sets them, and hold for root too.
TEST_F(FilesTest, OutputReplacesOnlyARegularFileTheLearnerCanWrite) {
  enum After { kNew, kOld, kNone, kFifo, kFolder };
  struct Case {
    const char* what;
    std::function<void(const std::string& folder)> make;  // what stands at folder/out.txt
    bool written;
    int error;
    After after;             // what folder/out.txt reads afterwards (through a link)
    bool link = false;       // folder/out.txt is still a link
    bool inPlace = false;    // the same file was written over
    mode_t folderMode = 0755;
  };
  auto file = [](mode_t mode) {
    return [mode](const std::string& f) {
      std::ofstream(f + "/out.txt", std::ios::binary) << "old\n";
      ASSERT_EQ(chmod((f + "/out.txt").c_str(), mode), 0);
    };
  };
  auto linkTo = [](std::function<void(const std::string&)> make) {
    return [make](const std::string& f) {
      mkdir((f + "/real").c_str(), 0755);
      make(f + "/real");
      ASSERT_EQ(symlink("real/out.txt", (f + "/out.txt").c_str()), 0);
    };
  };
  auto fifo = [](const std::string& f) { ASSERT_EQ(mkfifo((f + "/out.txt").c_str(), 0600), 0); };
  auto folder = [](const std::string& f) { ASSERT_EQ(mkdir((f + "/out.txt").c_str(), 0755), 0); };
  auto nothing = [](const std::string&) {};
  const Case cases[] = {
      {"a new file", nothing, true, 0, kNew},
      {"a writable file", file(0640), true, 0, kNew},
      {"a read-only file", file(0444), false, EACCES, kOld},
      {"a file only its owner may read", file(0400), false, EACCES, kOld},
      {"a FIFO", fifo, false, EPERM, kFifo},
      {"a link to a FIFO", linkTo(fifo), false, EPERM, kFifo, true},
      {"a folder", folder, false, EISDIR, kFolder},
      {"a link to a writable file", linkTo(file(0644)), true, 0, kNew, true},
      {"a link to a read-only file", linkTo(file(0444)), false, EACCES, kOld, true},
      {"a link to nothing", [](const std::string& f) { ASSERT_EQ(symlink("gone", (f + "/out.txt").c_str()), 0); },
       true, 0, kNew},
      {"a writable file in a folder that takes no new file", file(0644), true, 0, kNew, false, true, 0555},
      {"a new file in a folder that takes no new file", nothing, false, EACCES, kNone, false, false, 0555},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string sub = "case" + std::to_string(n++);
    const std::string f = Path(sub);
    ASSERT_EQ(mkdir(f.c_str(), 0755), 0);
    c.make(f);
    ASSERT_EQ(chmod(f.c_str(), c.folderMode), 0);
    const std::string name = f + "/out.txt";
    const ino_t before = InodeOf(name);
    const bool linked = std::filesystem::exists(f + "/real");
    std::vector<std::string> entries = Entries(sub);
    if (c.written && std::find(entries.begin(), entries.end(), "out.txt") == entries.end()) {
      entries.push_back("out.txt");
      std::sort(entries.begin(), entries.end());
    }
    const std::vector<std::string> linkedEntries = linked ? Entries(sub + "/real") : std::vector<std::string>();

    errno = 0;
    EXPECT_EQ(plat::CanWriteOutputFile(name), c.written);
    if (!c.written) {
      EXPECT_EQ(errno, c.error);
    }
    errno = 0;
    EXPECT_EQ(plat::WriteWholeFile(name, "new\n", plat::FileUse::Output), c.written);
    if (!c.written) {
      EXPECT_EQ(errno, c.error);
    }

    struct stat st {};
    const bool exists = stat(name.c_str(), &st) == 0;
    switch (c.after) {
      case kNew:
      case kOld:
        ASSERT_TRUE(exists && S_ISREG(st.st_mode));
        EXPECT_EQ(Slurp(name), c.after == kNew ? "new\n" : "old\n");
        break;
      case kNone:
        EXPECT_FALSE(exists);
        break;
      case kFifo:
        EXPECT_TRUE(exists && S_ISFIFO(st.st_mode));
        break;
      case kFolder:
        EXPECT_TRUE(exists && S_ISDIR(st.st_mode));
        break;
    }
    EXPECT_EQ(lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode), c.link);
    if (c.inPlace) {
      EXPECT_EQ(InodeOf(name), before);
    }
    // Nothing is left beside the file: only a new file joins its folder.
    EXPECT_EQ(Entries(sub), entries);
    if (linked) {
      EXPECT_EQ(Entries(sub + "/real"), linkedEntries);
    }
    ASSERT_EQ(chmod(f.c_str(), 0755), 0);
  }
}

// The ways a whole file is written: the settings, a dump beside the old one, and a
// dump over the old one where its folder takes no new file.
struct WriteWay {
  const char* what;
  plat::FileUse use;
  mode_t folderMode;
};
const WriteWay kWriteWays[] = {
    {"settings", plat::FileUse::Settings, 0755},
    {"output", plat::FileUse::Output, 0755},
    {"output written in place", plat::FileUse::Output, 0555},
};

// A disk that fills up part way leaves the old file whole and nothing beside it,
// whether the new text goes beside the file or over it; with room, it is written.
TEST_F(FilesTest, AFullDiskLeavesTheOldFileWhole) {
  const std::string text(3000, 'x');
  for (const WriteWay& c : kWriteWays) {
    SCOPED_TRACE(c.what);
    const std::string file = Write("out.txt", "old\n");
    ASSERT_EQ(chmod(dir_.c_str(), c.folderMode), 0);
    for (long long limit : {0LL, 2LL, 2999LL}) {
      plat::SetWriteLimitForTests(limit);
      errno = 0;
      EXPECT_FALSE(plat::WriteWholeFile(file, text, c.use)) << limit;
      EXPECT_EQ(errno, ENOSPC) << limit;
      plat::SetWriteLimitForTests(-1);
      EXPECT_EQ(Slurp(file), "old\n") << limit;
      EXPECT_EQ(Entries(), std::vector<std::string>{"out.txt"}) << limit;
    }
    EXPECT_TRUE(plat::WriteWholeFile(file, text, c.use));
    EXPECT_EQ(Slurp(file), text);
    // A shorter text written over a longer one leaves nothing of the longer.
    EXPECT_TRUE(plat::WriteWholeFile(file, "short\n", c.use));
    EXPECT_EQ(Slurp(file), "short\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"out.txt"});
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
  }
}

// A text made piece by piece while it is written: the pieces reach the file in their
// order, and the old file stands whole until the last piece is written; a disk that
// fills up after the first piece, or a maker that fails, leaves the old file whole and
// nothing beside it.
TEST_F(FilesTest, ATextWrittenInPiecesReplacesTheFileOnlyWhenWhole) {
  const std::vector<std::string> pieces = {std::string(70000, 'a'), "", "b\n", std::string(5000, 'c')};
  std::string whole;
  for (const std::string& p : pieces) whole += p;
  for (const WriteWay& c : kWriteWays) {
    SCOPED_TRACE(c.what);
    const std::string file = Write("out.txt", "old\n");
    ASSERT_EQ(chmod(dir_.c_str(), c.folderMode), 0);
    std::vector<std::string> seen;  // the file as it reads after each piece
    auto make = [&](const plat::PutBytes& put) {
      for (const std::string& p : pieces) {
        put(p);
        seen.push_back(Slurp(file));
      }
    };

    plat::SetWriteLimitForTests(static_cast<long long>(pieces[0].size()) + 1);
    errno = 0;
    EXPECT_FALSE(plat::WriteWholeFileFrom(file, c.use, make));
    EXPECT_EQ(errno, ENOSPC);
    plat::SetWriteLimitForTests(-1);
    EXPECT_EQ(Slurp(file), "old\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"out.txt"});

    EXPECT_THROW(plat::WriteWholeFileFrom(file, c.use,
                                          [&](const plat::PutBytes& put) {
                                            put(pieces[0]);
                                            throw std::runtime_error("no memory");
                                          }),
                 std::runtime_error);
    EXPECT_EQ(Slurp(file), "old\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"out.txt"});

    seen.clear();
    EXPECT_TRUE(plat::WriteWholeFileFrom(file, c.use, make));
    EXPECT_EQ(seen, std::vector<std::string>(pieces.size(), "old\n"));
    EXPECT_TRUE(Slurp(file) == whole);
    EXPECT_EQ(Entries(), std::vector<std::string>{"out.txt"});
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
  }
}

// A signal that ends the program (Ctrl+C, kill, a closed terminal) while a file is
// written ends it once the file is whole and in its place. The child process stops
// in the middle of its write until the signal has been sent: no race on time.
TEST_F(FilesTest, ASignalDuringAWriteEndsTheProgramOnceTheFileIsWhole) {
  struct Case {
    const char* what;
    int sig;
    plat::FileUse use;
    mode_t folderMode;
  };
  const Case cases[] = {
      {"Ctrl+C while the settings are written", SIGINT, plat::FileUse::Settings, 0755},
      {"kill while a dump is written", SIGTERM, plat::FileUse::Output, 0755},
      {"hang-up while a dump is written in place", SIGHUP, plat::FileUse::Output, 0555},
  };
  // Several pieces of a write: the child stops after the first.
  const std::string text(3 * 1024 * 1024 + 7, 'x');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = Write("aaAssembledRegMry.txt", "old\n");
    ASSERT_EQ(chmod(dir_.c_str(), c.folderMode), 0);
    int ready[2];
    int go[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(go), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The test may start with the signal ignored or blocked (under nohup, or in the
      // background of a shell), and the child inherits both: the signal must end it.
      std::signal(c.sig, SIG_DFL);
      sigset_t sig;
      sigemptyset(&sig);
      sigaddset(&sig, c.sig);
      sigprocmask(SIG_UNBLOCK, &sig, nullptr);
      plat::SetWriteHookForTests([&] {
        char b = 'r';
        (void)!write(ready[1], &b, 1);
        (void)!read(go[0], &b, 1);
      });
      plat::WriteWholeFile(file, text, c.use);
      _exit(0);
    }
    char b = 0;
    ASSERT_EQ(read(ready[0], &b, 1), 1);  // the child is in the middle of its write
    ASSERT_EQ(kill(child, c.sig), 0);
    const std::string goes(8, 'g');  // one for every piece still to come
    ASSERT_EQ(write(go[1], goes.data(), goes.size()), static_cast<ssize_t>(goes.size()));
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.sig) << status;
    for (int fd : {ready[0], ready[1], go[0], go[1]}) close(fd);
    ASSERT_EQ(chmod(dir_.c_str(), 0755), 0);
    const std::string after = Slurp(file);
    EXPECT_EQ(after.size(), text.size());
    EXPECT_TRUE(after == text);
    EXPECT_EQ(Entries(), std::vector<std::string>{"aaAssembledRegMry.txt"});
  }
}

}  // namespace
