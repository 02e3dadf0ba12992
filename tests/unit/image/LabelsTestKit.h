// Fixtures of the label and program-name tests: a small file put into the line store
// of each engine with records (wide for NWW, NaW and WP, narrow for AP and NA), with the
// fields these checks read set directly, and the console captured as UTF-8.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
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

// The lines and programs into the records of the engine's width.
inline void PutFile(const Eng& e, const std::vector<Ln>& lines, const std::vector<Pg>& prgs) {
  const enginekit::LoadHow how = enginekit::OfWidth(e.wide);
  enginekit::LoadLines(lines, how, [](auto& r, const Ln& l, int) {
    using Rec = std::remove_reference_t<decltype(r)>;
    r.LabelStr = enginekit::As<Rec>(l.label);
    r.WorkStr = enginekit::As<Rec>(l.work);
    r.LabelInUse = l.inUse;
  });
  std::vector<enginekit::PrgIn> recs;
  for (const Pg& p : prgs) recs.push_back({.start = p.start, .end = p.end, .name = p.name, .called = p.called});
  enginekit::LoadPrgs(recs, how);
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
