// Fixtures of the NH back-end tests: the shared objects as a fresh request has them,
// lines written straight into the NH tables, programs into the program lists, and
// console text as UTF-8.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "../EngineKit.h"
#include "image/NhDcDs.h"
#include "machine/Comet2.h"

namespace nhtest {

using namespace enginekit::texts;

inline void Put(char* row, size_t room, const std::wstring& text) {
  std::strncpy(row, A(text).c_str(), room - 1);
  row[room - 1] = '\0';
}

// One line of the NH tables: its row, label, opcode, word count, words and operands.
struct Line {
  int i;
  Line& Row(const std::wstring& t) {
    Put(BasicDataP->ChHLine[i], sizeof BasicDataP->ChHLine[i], t);
    return *this;
  }
  Line& Label(const std::wstring& t) {
    Put(CorrectScodeP->LabelChH[i], sizeof CorrectScodeP->LabelChH[i], t);
    return *this;
  }
  Line& Op(const std::wstring& t, int words) {
    Put(CorrectScodeP->OpChH[i], sizeof CorrectScodeP->OpChH[i], t);
    CorrectScodeP->word_kazu[i] = words;
    if (BasicDataP->ChHLine[i][0] == '\0') Row(L" " + t);
    return *this;
  }
  Line& Oprnd(int k, const std::wstring& t) {
    Put(CorrectScodeP->OprndChH[i][k], sizeof CorrectScodeP->OprndChH[i][k], t);
    return *this;
  }
  Line& Words(int first, int second = 0) {
    CorrectScodeP->FirstWordN[i] = first;
    CorrectScodeP->SecondWordN[i] = second;
    return *this;
  }
};
inline Line L(int i) { return Line{i}; }

// Program p from its START line to its END line, its DC/DS block from def, at address
// `start`; it becomes the program at work.
inline void Program(int p, int start, int def, int end, int startAdr = 0) {
  TCorrectScode& cs = *CorrectScodeP;
  TBasicData& bd = *BasicDataP;
  cs.StartLineList[p] = bd.StartLineList[p] = bd.PrgNameLine[p] = start;
  cs.DefLineList[p] = bd.DefLineList[p] = def;
  cs.EndLineList[p] = bd.EndLineList[p] = end;
  bd.PrgStartAdrNH[p] = startAdr;
  if (bd.PrgKazuInFile < p + 1) bd.PrgKazuInFile = cs.PrgKazuInFile = p + 1;
  cs.CurStartLine = start;
  cs.CurDefLine = def;
  cs.CurEndLine = end;
  cs.CurPrgNr = bd.CurPrgIndex = p;
}

// The stored messages stay as they are; the DC/DS line counts and the machine start fresh.
using Fixture = enginekit::RequestFixture<RequestReset{.nhRows = true, .messages = false, .machine = true}, 1>;

}  // namespace nhtest
