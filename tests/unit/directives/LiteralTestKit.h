// Fixtures of the literal and constant-text tests: the shared objects as a fresh
// request has them, instruction lines loaded into the wide and the narrow records (and
// NH rows), and console texts compared as UTF-8 written from wide literals.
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

namespace littest {

inline std::string U8(const std::wstring& w) { return plat::WideToUtf8(w); }
inline std::string A(const std::wstring& w) { return plat::WideToCp932(w); }
inline std::wstring W(const std::string& cp932) { return plat::Cp932ToWide(cp932); }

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

// One line: opcode and operand-and-comment text.
struct Ln {
  std::wstring op;
  std::wstring oprndCom;
};

// The lines into both record vectors, one program over all of them: START first,
// END last (the lines given stand between).
inline void LoadPrg(const std::vector<Ln>& body) {
  std::vector<Ln> lines = {{L"START", L""}};
  lines.insert(lines.end(), body.begin(), body.end());
  lines.push_back({L"END", L""});
  for (const Ln& l : lines) {
    SrcDataW w;
    w.OpStr = l.op;
    w.OprndComStr = l.oprndCom;
    w.WorkStr = l.oprndCom;
    BasicDataP->vecSrcW.push_back(w);
    SrcDataA a;
    a.OpStr = A(l.op);
    a.OprndComStr = A(l.oprndCom);
    a.WorkStr = A(l.oprndCom);
    BasicDataP->vecSrcA.push_back(a);
  }
  PrgDataW pw;
  pw.StartLine = 0;
  pw.EndLine = static_cast<int>(lines.size()) - 1;
  BasicDataP->vecPrgW.push_back(pw);
  PrgDataA pa;
  pa.StartLine = pw.StartLine;
  pa.EndLine = pw.EndLine;
  BasicDataP->vecPrgA.push_back(pa);
  BasicDataP->SetPrgKazuInFile(1);
}

// NH rows of program 0: START, its first DC or DS line, END.
inline void LoadNH(const std::vector<std::wstring>& rows, int start, int def, int end) {
  for (size_t i = 0; i < rows.size(); ++i) {
    std::string a = A(rows[i]);
    std::memset(BasicDataP->ChHLine[i], 0, sizeof BasicDataP->ChHLine[i]);
    std::strncpy(BasicDataP->ChHLine[i], a.c_str(), 80);
  }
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

}  // namespace littest
