// Fixtures of the DC tests: one DC line put where each engine keeps it (the wide
// records of NaW/NWW and WP, the narrow ones of NA and AP, the NH rows), a member run
// with the console captured, and the line read back.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <type_traits>
#include <vector>

#include "../EngineKit.h"

namespace dctest {

// One column per member: NW stands for NaW and NWW, which share every DC member.
using namespace enginekit::columns;
using namespace enginekit::texts;

// The DC line stands here, inside a program of lines 0 to kEnd.
inline constexpr int kLine = 4;
inline constexpr int kEnd = 8;
// NH: the operand of the DC row begins after "LBL DC ".
inline const std::string kNhHead = "LBL DC ";

inline void SetRow(char* row, size_t room, const std::string& s) { std::snprintf(row, room, "%s", s.c_str()); }

// A file of one program "PRG" (lines 0 to kEnd) in every store, the DC line at kLine
// with `field` (CP932) as its operand field, and `labels` on the lines after START.
inline void PutProgram(const std::string& field, const std::vector<std::string>& labels = {},
                       const std::string& opcode = "DC") {
  TBasicData& bd = *BasicDataP;
  TCorrectScode& cs = *CorrectScodeP;
  std::vector<std::string> lineLabels(kEnd + 1);
  lineLabels[0] = "PRG";
  for (size_t i = 0; i < labels.size() && i < kEnd; ++i) lineLabels[i + 1] = labels[i];
  enginekit::LoadLines(lineLabels, {}, [&](auto& ln, const std::string& label, int i) {
    using Rec = std::remove_reference_t<decltype(ln)>;
    ln.LabelStr = enginekit::As<Rec>(label);
    if (i == kLine) {
      ln.OpStr = enginekit::As<Rec>(opcode);
      ln.OprndComChH = ln.OprndComChHP = enginekit::As<Rec>(field);
    }
  });
  enginekit::LoadPrgs({{.start = 0, .end = kEnd, .name = "PRG"}}, {});
  for (int i = 0; i <= kEnd; ++i) SetRow(cs.LabelChH[i], sizeof cs.LabelChH[i], lineLabels[static_cast<size_t>(i)]);
  cs.StartLineList[0] = cs.CurStartLine = 0;
  cs.EndLineList[0] = cs.CurEndLine = kEnd;
  cs.CurDefLine = kLine;
  SetRow(cs.OpChH[kLine], sizeof cs.OpChH[kLine], opcode);
  SetRow(bd.ChHLine[kLine], sizeof bd.ChHLine[kLine], kNhHead + field);
}

// The operand field of the DC line as the engine holds it (NH: the row after its head).
inline std::string FieldOf(int e) {
  const TBasicData& bd = *BasicDataP;
  switch (e) {
    case kNW: return WCsToMbStr(bd.vecSrcW[kLine].OprndComChH.str());
    case kWP: return WCsToMbStr(bd.vecSrcW[kLine].OprndComChHP.str());
    case kNA: return bd.vecSrcA[kLine].OprndComChH.str();
    case kAP: return bd.vecSrcA[kLine].OprndComChHP.str();
    default: {
      const std::string row = bd.ChHLine[kLine];
      return row.size() >= kNhHead.size() ? row.substr(kNhHead.size()) : row;
    }
  }
}

// The DC items of the line, each "text|kind" (NH: the rows of entry 0, kind "-").
inline std::vector<std::string> ItemsOf(int e) {
  std::vector<std::string> out;
  const TBasicData& bd = *BasicDataP;
  if (Wide(e)) {
    for (const ConstItemW& it : bd.vecSrcW[kLine].vecOprndAtDC) {
      out.push_back(WCsToMbStr(it.Text) + "|" + WCsToMbStr(it.DataTypeStrFlag));
    }
  } else if (e != kNH) {
    for (const ConstItemA& it : bd.vecSrcA[kLine].vecOprndAtDC) out.push_back(it.Text + "|" + it.DataTypeStrFlag);
  } else {
    const TCorrectScode& cs = *CorrectScodeP;
    for (int r = 0; r < 21 && cs.DcChH[0][r][0] != '\0'; ++r) out.push_back(std::string(cs.DcChH[0][r]) + "|-");
  }
  return out;
}

// An expected text per engine.
using Texts = std::array<std::string, kEngs>;
inline Texts All(const std::string& s) { return {s, s, s, s, s}; }

}  // namespace dctest
