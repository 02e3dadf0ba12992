// Fixtures of the field split, label and opcode tests: the shared objects as a fresh
// request has them, one program's lines loaded into the wide records, the narrow
// records and the NH rows alike, and console texts as UTF-8.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Console.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/MsgStore.h"

namespace fieldtest {

inline std::string U8(const std::wstring& w) { return plat::WideToUtf8(w); }
inline std::string A(const std::wstring& w) { return plat::WideToCp932(w); }
inline std::wstring W(const std::string& cp932) { return plat::Cp932ToWide(cp932); }

inline void ResetShared(int lang) {
  ClearBasicDataA(*BasicDataP);
  ClearBasicDataW(*BasicDataP);
  InitBasicData();
  BasicDataP->SetLang(lang);
  CorrectScodeP->Init();
  CorrectScodeP->ClearCounts();
  CorrectScodeP->SetLang(lang);
  MsgStoreP->Clear();
}

// The lines as read and as working text, in every engine's store; each program given
// by its START and END line. NH: the rows, the end row and the current program.
inline void Load(const std::vector<std::wstring>& lines, const std::vector<std::pair<int, int>>& prgs) {
  for (const std::wstring& l : lines) {
    SrcDataW w;
    w.SrcStr = l;
    w.WorkStr = l;
    BasicDataP->vecSrcW.push_back(w);
    SrcDataA a;
    a.SrcStr = A(l);
    a.WorkStr = A(l);
    BasicDataP->vecSrcA.push_back(a);
  }
  for (size_t i = 0; i < lines.size() && i < static_cast<size_t>(kNhLines); ++i) {
    std::strncpy(BasicDataP->ChHLine[i], A(lines[i]).c_str(), 80);
    BasicDataP->ChHLine[i][80] = '\0';
  }
  if (lines.size() <= static_cast<size_t>(kNhLines)) BasicDataP->ChHLine[lines.size()][0] = '\xFF';
  for (const auto& p : prgs) {
    PrgDataW w;
    w.StartLine = p.first;
    w.EndLine = p.second;
    BasicDataP->vecPrgW.push_back(w);
    PrgDataA a;
    a.StartLine = p.first;
    a.EndLine = p.second;
    BasicDataP->vecPrgA.push_back(a);
  }
  BasicDataP->SetPrgKazuInFile(static_cast<int>(prgs.size()));
  if (!prgs.empty()) {
    CorrectScodeP->CurStartLine = prgs[0].first;
    CorrectScodeP->CurEndLine = prgs[0].second;
    CorrectScodeP->CurDefLine = prgs[0].second;
  }
}

inline std::string Replay() {
  plat::ConCapture cap;
  DspStoredMsg();
  return cap.Text();
}

class Fixture : public ::testing::Test {
 protected:
  void SetUp() override { ResetShared(0); }
  void TearDown() override { ResetShared(0); }
};

}  // namespace fieldtest
