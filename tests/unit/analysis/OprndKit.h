// Fixtures of the operand tests: the shared objects back to a fresh state, lines loaded
// with their fields into the wide and the narrow records (and NH rows), one program
// record over them, and console texts as UTF-8.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineKit.h"

namespace oprndtest {

using namespace enginekit::texts;
using enginekit::NhRow;

// One line as the field split leaves it.
struct LineFields {
  std::wstring op;
  std::wstring oprndCom;
  std::wstring work;
  std::wstring com;
};

inline void ResetGlobals(int lang) {
  enginekit::ResetShared(lang, {.basicData = true, .basicLang = true, .basicCounts = true});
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
  enginekit::AddPrg(start, end);
  BasicDataP->SetPrgKazuInFile(1);
}

// NH rows and the bounds of program 0: START, first DC or DS line, END.
inline void LoadNH(const std::vector<std::wstring>& rows, int start, int def, int end) {
  enginekit::PutNhRows(rows, true);
  CorrectScodeP->StartLineList[0] = start;
  CorrectScodeP->DefLineList[0] = def;
  CorrectScodeP->EndLineList[0] = end;
}

using Fixture = enginekit::ResetFixture<&ResetGlobals, 1>;

}  // namespace oprndtest
