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
const msg::Tx kNoStartLabelW[2] = {
    TX("START アセンブラ命令の左にラベルが必要"),
    TX("A label is expected at the left side " "of the START assembler instruction. "),
};
// The same for NH, narrow; the Japanese ends in a full stop there.
const msg::Tx kNoStartLabelNH[2] = {
    TX("START アセンブラ命令の左にラベルが必要。"),
    TX("A label is expected at the left side " "of the START assembler instruction. "),
};

// END with label, wide: the lines after the head and the quoted END line (console), and
// the record's lines (English splits the console line in two).
const msg::Tx kEndLabelConW[2][2] = {
    {TX("END アセンブラ命令の左にラベルがある。 "), TX("END アセンブラ命令の左のラベルは" "不要です。（CASL2 の仕様） ")},
    {TX("There is a label at the left side " "of the END assembler instruction. " "It is of no use. "), TX("")},
};
const msg::Tx kEndLabelRecW[2][2] = {
    {TX("END アセンブラ命令の左にラベルがある。 "), TX("END アセンブラ命令の左のラベルは" "不要です。（CASL2 の仕様） ")},
    {TX("There is a label at the left side " "of the END assembler instruction. "), TX("It is of no use. ")},
};

// END with label, narrow (AP, NA, NH): the lines after the head, without the END line.
const msg::Tx kEndLabelA[2][2] = {
    {TX("END アセンブラ命令の左にラベルがある。 "), TX("END アセンブラ命令の左のラベルには、" "CASL2 仕様上の役目はないので不要である。")},
    {TX("There is a label at the left side " "of the END assembler instruction. " "It is of no use. "), TX("")},
};

template <class Ch>
bool StartsWithBlank(const Ch* text) {
  return text[0] == Ch(' ') || text[0] == Ch('\t');
}

TMsgRecW MakeRecord(const TCorrectScode& cs, int line, const std::wstring& subject,
                    const std::vector<std::wstring>& lines) {
  TMsgRecW rec = msg::Record(cs, kMsgError, 0, line, subject, lines);
  rec.TrailerA = GetEmptyStr("", "", "");
  return rec;
}

// Printed wide by the wide and the narrow engines; only the wide ones keep it.
void ReportNoStartLabelW(TCorrectScode& cs, int s, bool keep) {
  const wchar_t* body = kNoStartLabelW[msg::Col(cs)].w();
  const std::wstring text = msg::LineHead<wchar_t>(cs, MsgKind::Error, s) + body;
  if (keep) {
    msg::Report(cs, MsgKind::Error, plat::ConW(), text, MakeRecord(cs, s, std::wstring(), {body}));
  } else {
    msg::Report(cs, MsgKind::Error, plat::ConW(), text);
  }
}

void ReportEndLabelA(TCorrectScode& cs, int e) {
  int lg = msg::Col(cs);
  std::vector<std::string> lines{msg::LineHead<char>(cs, MsgKind::Error, e) + kEndLabelA[lg][0].a()};
  if (kEndLabelA[lg][1].na() != 0) lines.push_back(kEndLabelA[lg][1].a());
  msg::ReportLines(cs, MsgKind::Error, plat::ConA(), lines);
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
    ReportNoStartLabelW(cs, s, E::wide);
    return 1;
  }
  if (!valid(e) || lines[e].SrcStr.empty()) return 1;
  if (StartsWithBlank(lines[e].SrcStr.c_str())) {
    for (int i = s; i < e; ++i) lines[i].PrgIndex = k;
    return 0;
  }
  if constexpr (E::wide) {
    std::wstring q = QuoteW(lines[e].SrcStr.str());
    std::vector<std::wstring> shown{msg::LineHead<wchar_t>(cs, MsgKind::Error, e) + q};
    for (const msg::Tx& t : kEndLabelConW[lg]) {
      if (t.nw() != 0) shown.push_back(t.w());
    }
    msg::ReportLines(cs, MsgKind::Error, plat::ConW(), shown,
                     MakeRecord(cs, e, q, {kEndLabelRecW[lg][0].w(), kEndLabelRecW[lg][1].w()}));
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
    msg::Report(cs, MsgKind::Error, plat::ConA(),
                msg::LineHead<char>(cs, MsgKind::Error, s) + kNoStartLabelNH[msg::Col(cs)].a());
    return 1;
  }
  if (StartsWithBlank(BasicDataP->ChHLine[e])) return 0;
  ReportEndLabelA(cs, e);
  return 1;
}
