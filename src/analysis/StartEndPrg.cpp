// START names its program, END has no label. One template serves the line-record
// engines (the wide member keeps message records, the narrow one prints the END fault
// in CP932 without the line); NH works on its fixed rows and shares the texts.
#include "analysis/StartEndPrg.h"

#include <string>
#include <vector>

#include "platform/Console.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace {


// ---- texts: [language], 0 Japanese, 1 English ----

// START without label, after the head (wide in the wide and narrow engines).
const wchar_t* const kNoStartLabelW[2] = {
    L"START アセンブラ命令の左にラベルが必要",
    L"A label is expected at the left side " L"of the START assembler instruction. ",
};
// The same for NH, narrow; the Japanese ends in a full stop there.
const char* const kNoStartLabelNH[2] = {
    "START アセンブラ命令の左にラベルが必要。",
    "A label is expected at the left side " "of the START assembler instruction. ",
};

// END with label, wide: the lines after the head and the quoted END line (console), and
// the record's lines (English splits the console line in two).
const wchar_t* const kEndLabelConW[2][2] = {
    {L"END アセンブラ命令の左にラベルがある。 ", L"END アセンブラ命令の左のラベルは" L"不要です。（CASL2 の仕様） "},
    {L"There is a label at the left side " L"of the END assembler instruction. " L"It is of no use. ", L""},
};
const wchar_t* const kEndLabelRecW[2][2] = {
    {L"END アセンブラ命令の左にラベルがある。 ", L"END アセンブラ命令の左のラベルは" L"不要です。（CASL2 の仕様） "},
    {L"There is a label at the left side " L"of the END assembler instruction. ", L"It is of no use. "},
};

// END with label, narrow (AP, NA, NH): the lines after the head, without the END line.
const char* const kEndLabelA[2][2] = {
    {"END アセンブラ命令の左にラベルがある。 ", "END アセンブラ命令の左のラベルには、" "CASL2 仕様上の役目はないので不要である。"},
    {"There is a label at the left side " "of the END assembler instruction. " "It is of no use. ", ""},
};

template <class Ch>
bool StartsWithBlank(const Ch* text) {
  return text[0] == Ch(' ') || text[0] == Ch('\t');
}

void AppendRecord(const TCorrectScode& cs, int line, const std::wstring& subject, std::vector<std::wstring> lines) {
  TMsgRecW rec = msg::Record(cs, kMsgError, 0, line, subject, lines);
  rec.TrailerA = GetEmptyStr("", "", "");
  MsgStoreP->Append(rec);
}

void ReportNoStartLabelW(TCorrectScode& cs, int s) {
  plat::ConW() << cs.LineHeadW(MsgKind::Error, s) << kNoStartLabelW[msg::Col(cs)] << std::endl;
  cs.Count(MsgKind::Error);
}

void ReportEndLabelA(TCorrectScode& cs, int e) {
  int lg = msg::Col(cs);
  plat::ConA() << cs.LineHeadA(MsgKind::Error, e) << kEndLabelA[lg][0] << std::endl;
  if (*kEndLabelA[lg][1] != '\0') plat::ConA() << kEndLabelA[lg][1] << std::endl;
  cs.Count(MsgKind::Error);
}

template <class E>
int StartEndLines(TCorrectScode& cs, int k) {
  auto& prgs = E::Prgs();
  auto& lines = E::Lines();
  if (k < 0 || static_cast<size_t>(k) >= prgs.size()) return 1;
  int s = prgs[k].StartLine;
  int e = prgs[k].EndLine;
  auto valid = [&lines](int i) { return i >= 0 && static_cast<size_t>(i) < lines.size(); };
  // A line outside the store reads as an empty line: nothing to judge.
  if (!valid(s) || lines[s].SrcStr.empty()) return 1;
  int lg = msg::Col(cs);
  if (StartsWithBlank(lines[s].SrcStr.c_str())) {
    ReportNoStartLabelW(cs, s);
    if constexpr (E::wide) AppendRecord(cs, s, std::wstring(), {kNoStartLabelW[lg]});
    return 1;
  }
  if (!valid(e) || lines[e].SrcStr.empty()) return 1;
  if (StartsWithBlank(lines[e].SrcStr.c_str())) {
    for (int i = s; i < e; ++i) lines[i].PrgIndex = k;
    return 0;
  }
  if constexpr (E::wide) {
    std::wstring q = QuoteW(lines[e].SrcStr.str());
    plat::ConW() << cs.LineHeadW(MsgKind::Error, e) << q << std::endl;
    for (const wchar_t* t : kEndLabelConW[lg]) {
      if (*t != L'\0') plat::ConW() << t << std::endl;
    }
    cs.Count(MsgKind::Error);
    AppendRecord(cs, e, q, {kEndLabelRecW[lg][0], kEndLabelRecW[lg][1]});
  } else {
    ReportEndLabelA(cs, e);
  }
  return 1;
}

}  // namespace

int StartEndNW(TCorrectScode& cs, int k) { return StartEndLines<EngineNWW>(cs, k); }
int StartEndNACS(TCorrectScode& cs, int k) { return StartEndLines<EngineNA>(cs, k); }

int StartEndCS(TCorrectScode& cs, int k) {
  if (k < 0 || k >= kNhPrgSlots) return 1;
  int s = BasicDataP->StartLineList[k];
  int e = BasicDataP->EndLineList[k];
  auto valid = [](int i) { return i >= 0 && i <= kNhLines; };
  // The lists hold -1 past the last program: no row to judge.
  if (!valid(s) || !valid(e)) return 1;
  if (StartsWithBlank(BasicDataP->ChHLine[s])) {
    plat::ConA() << cs.LineHeadA(MsgKind::Error, s) << kNoStartLabelNH[msg::Col(cs)] << std::endl;
    cs.Count(MsgKind::Error);
    return 1;
  }
  if (StartsWithBlank(BasicDataP->ChHLine[e])) return 0;
  ReportEndLabelA(cs, e);
  return 1;
}
