// Loading a small source into the line store of one engine family for the pre-pass
// and START/END tests. Lines are written as CP932 literals (as this folder compiles
// them); the wide store gets them widened, NH gets them as rows closed by the 0xFF row.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineKit.h"
#include "../store/StoreTestUtil.h"
#include "platform/Console.h"
#include "store/BasicData.h"
#include "store/EngineData.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace setest {

using storetest::U8;

// The three families of members: wide line records (NaW, NWW, WP share every member
// here), narrow line records (AP, NA) and NH rows.
enum Fam { kW = 0, kA = 1, kN = 2 };
inline const char* FamName(int f) { return f == kW ? "W" : f == kA ? "A" : "NH"; }

// The request's options: the NH rows, raw and read, and the program lists start empty.
inline constexpr RequestReset kReset{.nhRows = true, .checkerTables = false, .engineData = true};

// A file named a.cas, its messages in language `lang`, as a fresh run starts it.
inline void SetUpFile(int lang) {
  storetest::SetUpStore();
  EngineDataP->SetLang(lang);
  SetFilename(*EngineDataP, "a.cas");
}

// What a test loads: the texts as the reader leaves them, for the pre-pass, or also the
// working texts as the pre-pass leaves them, for the START/END passes.
enum Stage { kRaw, kWork };

// The lines into the store of family fam; NH: the rows of that stage and the end row.
inline void Load(int fam, Stage stage, const std::vector<std::string>& lines) {
  if (fam == kN) {
    enginekit::PutNhRows(lines, true, stage == kWork ? BasicDataP->ChHLine : EngineDataP->ChHLineRaw);
  } else {
    enginekit::LoadLines(lines, {.wide = fam == kW, .narrow = fam == kA, .work = stage == kWork});
  }
}

// A working text of the line store of a family, as CP932.
inline std::string Work(int fam, size_t i) {
  if (fam == kW) return WCsToMbStr(BasicDataP->vecSrcW[i].WorkStr);
  return BasicDataP->vecSrcA[i].WorkStr;
}

class Fixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetForRequest(enginekit::InLang(kReset, 1));
    SetUpFile(1);
  }
  void TearDown() override {
    ResetForRequest(enginekit::InLang(kReset, 0));
    SetUpFile(0);
  }
};

}  // namespace setest
