// Fixtures of the word, START/END label, between-programs and comment tests: the
// shared objects put back to a fresh state, the same lines loaded into the wide
// records, the narrow records and the NH rows, and console texts as UTF-8.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Console.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/MsgStore.h"

namespace wordline {

inline std::string U8(const std::wstring& w) { return plat::WideToUtf8(w); }
inline std::string A(const std::wstring& w) { return plat::WideToCp932(w); }

inline void ResetGlobals(int lang) {
  ClearBasicDataA(*BasicDataP);
  ClearBasicDataW(*BasicDataP);
  InitBasicData();
  CorrectScodeP->Init();
  CorrectScodeP->ClearCounts();
  CorrectScodeP->SetLang(lang);
  MsgStoreP->Clear();
}

// Every line holds the text as read and as the working text.
inline void LoadW(const std::vector<std::wstring>& lines) {
  for (const std::wstring& l : lines) {
    SrcDataW rec;
    rec.SrcStr = l;
    rec.WorkStr = l;
    BasicDataP->vecSrcW.push_back(rec);
  }
}
inline void LoadA(const std::vector<std::wstring>& lines) {
  for (const std::wstring& l : lines) {
    SrcDataA rec;
    rec.SrcStr = A(l);
    rec.WorkStr = A(l);
    BasicDataP->vecSrcA.push_back(rec);
  }
}
inline void LoadNH(const std::vector<std::wstring>& lines) {
  for (size_t i = 0; i < lines.size(); ++i) {
    std::string a = A(lines[i]);
    std::strncpy(BasicDataP->ChHLine[i], a.c_str(), 80);
  }
  BasicDataP->ChHLine[lines.size()][0] = '\xFF';
}

// Programs by their START and END lines, in every engine's place.
inline void SetPrgs(const std::vector<std::pair<int, int>>& prgs) {
  for (size_t k = 0; k < prgs.size(); ++k) {
    PrgDataW w;
    w.StartLine = prgs[k].first;
    w.EndLine = prgs[k].second;
    BasicDataP->vecPrgW.push_back(w);
    PrgDataA a;
    a.StartLine = prgs[k].first;
    a.EndLine = prgs[k].second;
    BasicDataP->vecPrgA.push_back(a);
    if (k < 6) {
      BasicDataP->StartLineList[k] = CorrectScodeP->StartLineList[k] = prgs[k].first;
      BasicDataP->EndLineList[k] = CorrectScodeP->EndLineList[k] = prgs[k].second;
    }
  }
  for (size_t k = prgs.size(); k < 6; ++k) {
    BasicDataP->StartLineList[k] = BasicDataP->EndLineList[k] = -1;
  }
  BasicDataP->SetPrgKazuInFile(static_cast<int>(prgs.size()));
}

// What the replay of the stored records prints.
inline std::string Replay() {
  plat::ConCapture cap;
  DspStoredMsg();
  return cap.Text();
}

class Fixture : public ::testing::Test {
 protected:
  void SetUp() override { ResetGlobals(0); }
  void TearDown() override { ResetGlobals(0); }
};

}  // namespace wordline
