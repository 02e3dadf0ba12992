// Fixtures of the START, DS and macro tests: a small file of programs put where each
// engine keeps its lines (the records of NaW/NWW, WP, NA and AP, the NH rows), a member
// run with the console captured, and the lines read back.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "../checks/OperandCoresTestKit.h"
#include "image/AdrResolve.h"

namespace d3test {

// The members under test: NW serves NaW and NWW.
using namespace enginekit::columns;
using namespace enginekit::texts;

// One source line as the operand split leaves it (CP932 texts, each operand with the
// comma that followed it), with its word count and the addresses of a first pass.
struct SrcLine {
  std::string label;
  std::string opcode;
  std::array<std::string, 3> ops{};
  int words = 0;
  int relAdr = 0;
  int abAdr = 0;
};
using Prg = std::vector<SrcLine>;

inline void Row(char* row, size_t room, const std::string& s) { snprintf(row, room, "%s", s.c_str()); }

template <class Line>
void FillRecord(Line& ln, const SrcLine& in, bool heap, int prg) {
  using Str = typename Line::Str;
  Str (*conv)(std::string) = [](std::string t) { return enginekit::As<Line>(t); };
  ln.LabelStr = conv(in.label);
  ln.OpStr = conv(in.opcode);
  enginekit::PutRecordOps(ln, in.ops, heap, conv);
  if (heap) {
    enginekit::PutOprndStrs(ln, in.ops, conv);
  } else {
    ln.Split1Str = conv(in.ops[0]);
    ln.Split2Str = conv(in.ops[1]);
  }
  ln.word_kazu = in.words;
  ln.RelAdr = in.relAdr;
  ln.AbAdr = in.abAdr;
  ln.PrgIndex = prg;
}

// Lays the programs one after another from line 0; each program's START is its first
// line and its END its last; `starts` are the programs' first absolute addresses. The
// NH tables take the first program as the program at work.
inline void PutFile(int e, const std::vector<Prg>& prgs, const std::vector<int>& starts = {}) {
  const enginekit::LoadHow how = e == kNH ? enginekit::LoadHow{.wide = false, .narrow = false}
                                          : enginekit::OfWidth(Wide(e));
  std::vector<enginekit::PrgIn> recs =
      enginekit::LayPrgs(prgs, how, [e](auto& ln, const SrcLine& in, int p, int) { FillRecord(ln, in, Heap(e), p); });
  for (size_t p = 0; p < prgs.size(); ++p) {
    recs[p].name = prgs[p].empty() ? std::string() : prgs[p][0].label;
    recs[p].ab = p < starts.size() ? starts[p] : 0;
  }
  if (e != kNH) {
    enginekit::LoadPrgs(recs, how);
    return;
  }
  TBasicData& bd = *BasicDataP;
  TCorrectScode& cs = *CorrectScodeP;
  for (size_t p = 0; p < prgs.size(); ++p) {
    for (size_t k = 0; k < prgs[p].size(); ++k) {
      const int line = recs[p].start + static_cast<int>(k);
      const SrcLine& in = prgs[p][k];
      Row(cs.LabelChH[line], sizeof cs.LabelChH[line], in.label);
      enginekit::PutNhOps(line, in.ops, in.opcode);
      cs.word_kazu[line] = in.words;
    }
    if (p < static_cast<size_t>(kNhPrgSlots)) {
      cs.StartLineList[p] = recs[p].start;
      cs.EndLineList[p] = recs[p].end;
      cs.DefLineList[p] = recs[p].end;
      Row(bd.PrgNameChH[p], sizeof bd.PrgNameChH[p], recs[p].name);
      bd.PrgStartAdrNH[p] = recs[p].ab;
      if (p == 0) {
        cs.CurStartLine = recs[p].start;
        cs.CurEndLine = cs.CurDefLine = recs[p].end;
      }
    }
  }
  bd.PrgKazuInFile = static_cast<int>(prgs.size());
}

// The names as the address pass of program 0 finds them in the pipeline (a keep of the
// names and labels, and the pass's scope), or nothing held: each lookup makes its own.
struct HeldNames {
  HeldNames(bool held, bool wide) {
    if (!held) return;
    keep.emplace(wide, AdrKept::kPrgNamesAndLabels);
    scope.emplace(wide, 0);
  }
  std::optional<AdrNameKeep> keep;
  std::optional<AdrNameScope> scope;
};

// What a line holds after a member ran (CP932 texts): the operands and words, whether
// its label is referenced, and the words the member laid down.
struct LineOut : enginekit::LineOut<3> {
  bool referenced = false;
  std::vector<int> wordValues;
  std::vector<std::string> wordTexts;
};

template <class Line>
void ReadLaidWords(const Line& ln, LineOut& out) {
  out.referenced = ln.LabelInUse;
  for (const WordRec& w : ln.vecWord) {
    out.wordValues.push_back(w.Word);
    out.wordTexts.push_back(w.Text);
  }
}

inline LineOut GetLine(int e, int line) {
  LineOut out;
  static_cast<enginekit::LineOut<3>&>(out) = enginekit::GetLine<3>(e, line);
  if (Wide(e)) {
    ReadLaidWords(BasicDataP->vecSrcW[line], out);
  } else if (e != kNH) {
    ReadLaidWords(BasicDataP->vecSrcA[line], out);
  } else {
    out.referenced = CorrectScodeP->LabelRefKazu[line] != 0;
  }
  return out;
}

// The NH macro word area as it stands.
inline std::vector<int> MacroWordsNH() {
  const TCorrectScode& cs = *CorrectScodeP;
  return std::vector<int>(cs.MacroMry, cs.MacroMry + cs.MacroKazu);
}

using Texts = std::array<const char*, kEngs>;
inline Texts All(const char* s) { return Texts{s, s, s, s, s}; }

// A member of each engine: the checking object and the line index.
using Member = int (*)(TCorrectScode&, int);
using Members = std::array<Member, kEngs>;

// The texts of the WP message records, line by line, each record ended by "|".
inline std::string RecordTexts() {
  std::string s;
  for (const TMsgRecW& r : MsgStoreP->Records) {
    s += WCsToMbStr(r.Head) + "[" + WCsToMbStr(r.Subject) + "]";
    for (const std::wstring& t : r.Text) {
      if (t.empty()) break;
      s += WCsToMbStr(t) + "/";
    }
    s += "|";
  }
  return s;
}

}  // namespace d3test
