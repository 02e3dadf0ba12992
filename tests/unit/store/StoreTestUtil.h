// Small fixtures for the store tests: a private temporary folder for source files,
// and the request options and set-up the store tests start from.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/CodePage.h"
#include "platform/Console.h"
#include "shell/RequestReset.h"
#include "store/BasicData.h"
#include "store/EngineData.h"
#include "store/MoziCode/MoziCode.h"
#include "store/MsgStore.h"

namespace storetest {

class TempDir {
 public:
  TempDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "plenkor_store_XXXXXX").string();
    char* made = mkdtemp(tmpl.data());
    path_ = made != nullptr ? made : tmpl;
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  // Writes the bytes as they are and returns the file's name for the readers.
  std::string Write(const std::string& name, const std::string& bytes) const {
    std::string full = path_ + "/" + name;
    std::ofstream f(full, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return full;
  }
  std::string Missing(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The store tests read no NH table of the checking object.
inline constexpr RequestReset kStoreReset{.checkerTables = false};

// Beside a fresh request, what a fresh run has: no file detected or named, the engine
// data in Japanese with no line limit, the plain title and the character codes as built.
inline void SetUpStore() {
  BasicDataP->SimpleTitleIndex = 0;
  *MoziCodeP = TMoziCode{};
  ResetEngineData(*EngineDataP);
  EngineDataP->SetLang(0);
  SetMaxLineKazuAText(*EngineDataP, 0);
}

// Leaves the shared objects as a fresh run has them, before and after each test.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetForRequest(kStoreReset);
    SetUpStore();
  }
  void TearDown() override {
    ResetForRequest(kStoreReset);
    SetUpStore();
  }
};

// Console text of narrow CP932 literals, for comparing with a capture.
inline std::string U8(const std::string& cp932) { return plat::Cp932ToUtf8(cp932); }
inline std::string U8(const std::wstring& wide) { return plat::WideToUtf8(wide); }

}  // namespace storetest
