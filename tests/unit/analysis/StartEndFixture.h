// Loading a small source into the line store of one engine family for the pre-pass
// and START/END tests. Lines are written as CP932 literals (as this folder compiles
// them); the wide store gets them widened, NH gets them as rows closed by the 0xFF row.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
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

inline void Rows(char (*rows)[81], const std::vector<std::string>& lines) {
  size_t n = 0;
  for (; n < lines.size(); ++n) {
    std::strncpy(rows[n], lines[n].c_str(), 80);
    rows[n][80] = '\0';
  }
  rows[n][0] = static_cast<char>(0xFF);
}

// Raw texts only (what the reader leaves), for the pre-pass.
inline void LoadRaw(int fam, const std::vector<std::string>& lines) {
  for (const std::string& l : lines) {
    if (fam == kW) {
      SrcDataW d;
      d.SrcStr = MbStrToWStr(l);
      BasicDataP->vecSrcW.push_back(d);
    } else if (fam == kA) {
      SrcDataA d;
      d.SrcStr = l;
      BasicDataP->vecSrcA.push_back(d);
    }
  }
  if (fam == kN) Rows(EngineDataP->ChHLineRaw, lines);
}

// Working texts as the pre-pass leaves them, for the START/END passes.
inline void LoadWork(int fam, const std::vector<std::string>& lines) {
  for (const std::string& l : lines) {
    if (fam == kW) {
      SrcDataW d;
      d.SrcStr = MbStrToWStr(l);
      d.WorkStr = d.SrcStr;
      BasicDataP->vecSrcW.push_back(d);
    } else if (fam == kA) {
      SrcDataA d;
      d.SrcStr = l;
      d.WorkStr = l;
      BasicDataP->vecSrcA.push_back(d);
    }
  }
  if (fam == kN) Rows(BasicDataP->ChHLine, lines);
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
