#include <gtest/gtest.h>

#include <cstdio>
#include <dirent.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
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
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  std::string Path(const std::string& name) const { return dir_ + "/" + name; }
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::ofstream(Path(name), std::ios::binary) << bytes;
    return Path(name);
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir_)) names.push_back(e.path().filename().string());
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
  }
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
  EXPECT_TRUE(plat::WriteWholeFile(file, "new\n"));
  EXPECT_EQ(Slurp(file), "new\n");
  struct stat st {};
  ASSERT_EQ(stat(file.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  // A disk that fills up part way: the old file stays as it was, nothing is left beside it.
  for (long long limit : {0LL, 2LL}) {
    plat::SetWriteLimitForTests(limit);
    EXPECT_FALSE(plat::WriteWholeFile(file, "a longer text that does not fit\n")) << limit;
    plat::SetWriteLimitForTests(-1);
    EXPECT_EQ(Slurp(file), "new\n") << limit;
    EXPECT_EQ(Entries(), std::vector<std::string>{"plenkor.ini"}) << limit;
  }
  EXPECT_FALSE(plat::WriteWholeFile(Path("no folder/x.txt"), "x"));
}

TEST_F(FilesTest, WriteThroughALinkKeepsTheLinkToARegularFileOnly) {
  mkdir(Path("elsewhere").c_str(), 0755);
  const std::string real = Write("elsewhere/settings.ini", "old\n");
  ASSERT_EQ(symlink(real.c_str(), Path("linked.ini").c_str()), 0);
  EXPECT_TRUE(plat::WriteWholeFile(Path("linked.ini"), "new\n"));
  struct stat st {};
  ASSERT_EQ(lstat(Path("linked.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  EXPECT_EQ(Slurp(real), "new\n");

  // A link to a device is replaced itself; the device is not written.
  ASSERT_EQ(symlink("/dev/null", Path("device.ini").c_str()), 0);
  EXPECT_TRUE(plat::WriteWholeFile(Path("device.ini"), "mine\n"));
  ASSERT_EQ(lstat(Path("device.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISREG(st.st_mode));
  EXPECT_EQ(Slurp(Path("device.ini")), "mine\n");
  ASSERT_EQ(stat("/dev/null", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
}

}  // namespace
