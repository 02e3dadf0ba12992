// Fixtures of the label and program-name tests: a small file put into the line store
// of each engine with records (wide for NWW, NaW and WP, narrow for AP and NA), with the
// fields these checks read set directly, and the console captured as UTF-8.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../EngineKit.h"

namespace lbtest {

using Eng = enginekit::RecordEng;
inline constexpr const auto& kEngs = enginekit::kRecordEngs;
using namespace enginekit::texts;

// One line: its working text and label (CP932) and the referenced flag.
struct Ln {
  std::string label;
  std::string work = "";
  bool inUse = false;
};
// One program: START and END line indexes, name (CP932) and called flag.
struct Pg {
  int start;
  int end;
  std::string name = "";
  bool called = false;
};

// The lines and programs into the records of the engine's width; conv turns CP932
// into the records' text.
template <class Line, class A, class PrgRec, class Str>
void PutRecords(std::vector<Line, A>& recs, std::vector<PrgRec>& prgRecs, const std::vector<Ln>& lines,
                const std::vector<Pg>& prgs, Str (*conv)(std::string)) {
  for (const Ln& l : lines) {
    Line r;
    r.LabelStr = conv(l.label);
    r.WorkStr = conv(l.work);
    r.LabelInUse = l.inUse;
    recs.push_back(r);
  }
  for (const Pg& p : prgs) {
    PrgRec r;
    r.StartLine = p.start;
    r.EndLine = p.end;
    r.PrgName = conv(p.name);
    r.IsCalled = p.called;
    prgRecs.push_back(r);
  }
}

inline void PutFile(const Eng& e, const std::vector<Ln>& lines, const std::vector<Pg>& prgs) {
  if (e.wide) {
    PutRecords(BasicDataP->vecSrcW, BasicDataP->vecPrgW, lines, prgs, &MbStrToWStr);
  } else {
    PutRecords(BasicDataP->vecSrcA, BasicDataP->vecPrgA, lines, prgs, &Same);
  }
}

// The label and the program name as stored, in CP932.
inline std::string LabelOf(const Eng& e, int line) {
  return e.wide ? WCsToMbStr(BasicDataP->vecSrcW[static_cast<size_t>(line)].LabelStr.str())
                : BasicDataP->vecSrcA[static_cast<size_t>(line)].LabelStr.str();
}
inline std::string NameOf(const Eng& e, int prg) {
  return e.wide ? WCsToMbStr(BasicDataP->vecPrgW[static_cast<size_t>(prg)].PrgName)
                : BasicDataP->vecPrgA[static_cast<size_t>(prg)].PrgName;
}

// Leaves the shared objects clean for whoever runs next.
class LabelsTest : public ::testing::Test {
 protected:
  void TearDown() override { ResetForRequest({.lang = 0, .checkerTables = false}); }
};

}  // namespace lbtest
