// Fixtures of the operand tests: the shared objects back to a fresh state, lines loaded
// with their fields into the wide and the narrow records (and NH rows), one program
// record over them, and console texts as UTF-8.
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

namespace oprndtest {

inline std::string U8(const std::wstring& w) { return plat::WideToUtf8(w); }
inline std::string A(const std::wstring& w) { return plat::WideToCp932(w); }
inline std::wstring W(const std::string& cp932) { return plat::Cp932ToWide(cp932); }

// One line as the field split leaves it.
struct LineFields {
  std::wstring op;
  std::wstring oprndCom;
  std::wstring work;
  std::wstring com;
};

inline void ResetGlobals(int lang) {
  ClearBasicDataA(*BasicDataP);
  ClearBasicDataW(*BasicDataP);
  InitBasicData();
  BasicDataP->SetLang(lang);
  BasicDataP->ClearCounts();
  CorrectScodeP->Init();
  CorrectScodeP->ClearCounts();
  CorrectScodeP->SetLang(lang);
  MsgStoreP->Clear();
}

template <class Rec>
void Fill(Rec& r, const LineFields& l) {
  if constexpr (sizeof(typename Rec::Str::value_type) == 1) {
    r.OpStr = A(l.op);
    r.OprndComStr = A(l.oprndCom);
    r.WorkStr = A(l.work);
    r.ComStr = A(l.com);
    r.RestStr = A(l.op + L" " + l.oprndCom);
  } else {
    r.OpStr = l.op;
    r.OprndComStr = l.oprndCom;
    r.WorkStr = l.work;
    r.ComStr = l.com;
    r.RestStr = l.op + L" " + l.oprndCom;
  }
}

// The lines into both record vectors, and one program from line `start` to `end`.
inline void Load(const std::vector<LineFields>& lines, int start, int end) {
  for (const LineFields& l : lines) {
    SrcDataW w;
    Fill(w, l);
    BasicDataP->vecSrcW.push_back(w);
    SrcDataA a;
    Fill(a, l);
    BasicDataP->vecSrcA.push_back(a);
  }
  PrgDataW pw;
  pw.StartLine = start;
  pw.EndLine = end;
  BasicDataP->vecPrgW.push_back(pw);
  PrgDataA pa;
  pa.StartLine = start;
  pa.EndLine = end;
  BasicDataP->vecPrgA.push_back(pa);
  BasicDataP->SetPrgKazuInFile(1);
}

// NH rows and the bounds of program 0: START, first DC or DS line, END.
inline void LoadNH(const std::vector<std::wstring>& rows, int start, int def, int end) {
  for (size_t i = 0; i < rows.size(); ++i) {
    std::string a = A(rows[i]);
    std::strncpy(BasicDataP->ChHLine[i], a.c_str(), 80);
    BasicDataP->ChHLine[i][80] = '\0';
  }
  BasicDataP->ChHLine[rows.size()][0] = '\xFF';
  CorrectScodeP->StartLineList[0] = start;
  CorrectScodeP->DefLineList[0] = def;
  CorrectScodeP->EndLineList[0] = end;
}

inline std::wstring NhRow(int line) { return W(BasicDataP->ChHLine[line]); }

// What the replay of the stored records prints.
inline std::string Replay() {
  plat::ConCapture cap;
  DspStoredMsg();
  return cap.Text();
}

class Fixture : public ::testing::Test {
 protected:
  void SetUp() override { ResetGlobals(1); }
  void TearDown() override { ResetGlobals(0); }
};

}  // namespace oprndtest
