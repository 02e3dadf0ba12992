// The START/END passes of the NH engine over its fixed line rows. Instead of program
// records they fill the START and END line lists of TBasicData: 6 programs at most,
// then the end mark -1. A file with more programs is reported and its lists keep the
// first 6 lines of each kind.
#include <algorithm>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/StartEnd.h"
#include "analysis/StartEndHints.h"
#include "analysis/StartEndScan.h"
#include "analysis/StartEndText.h"
#include "platform/Console.h"
#include "store/BasicData.h"
#include "store/EngineData.h"
#include "store/TextHelpers.h"

namespace {

// One slot of each list is left for the end mark -1 that FillList writes after the last row, so
// the lists hold at most kNhPrgSlots - 1 rows.
constexpr int kMaxPrgNH = kNhPrgSlots - 1;

// ---- texts: [language][line], each line ended; %1 and %2 the START and END
// totals, %3 the source file name, %6 the program limit ----

const setext::Tx kNoStartExist[2][2] = {
    {TX("START アセンブラ命令 が どこにもない。")},
    {TX("START is not found anywhere. "), TX("START assembler instruction is expected. ")},
};
const setext::Tx kNoEndExist[2][2] = {
    {TX("END アセンブラ命令 が どこにもない。")},
    {TX("END is not found anywhere. "), TX("END assembler instruction is expected. ")},
};

// The layout pass's "no START" text; unlike kNoStartExist it adds that a blank must stand before
// START.
const setext::Tx kNoStart[2][2] = {
    {TX("START アセンブラ命令 が どこにもない。 "), TX("START の左に空白が必要。")},
    {TX("START is not found anywhere. "), TX("A space is expected at the left side of the START. ")},
};
const setext::Tx kNoLabel[2][1] = {
    {TX("START アセンブラ命令の左にラベルが必要。 ")},
    {TX("A label name is expected at the left side of START. ")},
};
const setext::Tx kNoEnd[2][2] = {
    {TX("END アセンブラ命令 が どこにもない。 "), TX("END の左に空白が必要。")},
    {TX("END is not found anywhere. "), TX("A space is expected at the left side of END. ")},
};
const setext::Tx kEndLabel[2][2] = {
    {TX("END アセンブラ命令の左にラベルがある。 ")},
    {TX("There is a label at the left side of END "
     "assembler instruction. "),
     TX("A label at the left side of the END "
     "is of no use. ")},
};
// Only %6 is used; callers pass five empty strings so that the program limit lands in the sixth
// place.
const setext::Tx kTooManyStart[2][3] = {
    {TX("START アセンブラ命令の数を減らす必要がある。 "), TX("このアセンブラでは、一つのファイルの中のプログラムの数は "),
     TX("%6 個に制限されています。")},
    {TX("The number of START assembler instructions should be "
     "reduced. "),
     TX("The number of the programs in a src file"
     "is limited to "
     "%6"
     ".")},
};
const setext::Tx kTooManyEnd[2][3] = {
    {TX("END アセンブラ命令の数を減らす必要がある。"), TX(" このアセンブラでは、一つのファイルの中のプログラムの数は "),
     TX("%6 個以下に制限されています。")},
    {TX("The number of END assembler instructions "
     "should be reduced. "),
     TX("The number of the programs "
     "is limited to "
     "%6"
     " in a source code file. ")},
};
// English of the count faults; the Japanese is the narrow layout pass's.
const setext::Tx kMoreStartEn[4] = {
    TX("(START > END): The program is not correctly closed. "),
    TX("The number of START assembler instruction is "
    "different from from that of END's. "
    "They should be the same. "),
    TX("There are %1 START assembler instructions "
    "in %3. "),
    TX("There are %2 END assembler instructions "
    "in %3. "),
};
const setext::Tx kFewerStartEn[5] = {
    TX("(START < END): The program is not correctly closed. "),
    TX("There is a differece between START and END in number. "),
    TX("They should be the same in a program. "),
    TX("There are %1 START assembler instructions "
    "in %3. "),
    TX("There are %2 END assembler instructions "
    "in %3. "),
};
// One line per language, picked by Lang() at the call and used for both order faults.
const setext::Tx kOrder[2] = {
    TX("START と END アセンブラ命令 が逆順。 "),
    TX("START and END are out of order. "),
};
// The second order fault puts a blank after the head in Japanese.
const setext::Tx kOrderGap = TX(" ");
// [language][one program or several]; two line ends follow.
const setext::Tx kCount[2][2] = {
    {TX("  %1 個のプログラムがある。"), TX("  %1 個のプログラムがある。")},
    {TX("There is %1 program in it. (Assembler)"), TX("There are %1 programs in it. (Assembler)")},
};

// The index into the [language] rows of the texts: 0 picks the Japanese, 1 the English.
int Lang() { return msg::Col(*EngineDataP); }

// One error: the head (alone, or at a row when row >= 0) and `afterHead`, then each
// text filled and ended.
template <size_t N>
void Say(int row, const setext::Tx (&texts)[N], std::initializer_list<std::string> args = {},
         std::string_view afterHead = {}) {
  // A negative row gives the head with no line position, for faults about the whole file.
  std::string head = row < 0 ? setext::Head<char>(MsgKind::Error) : setext::HeadAt<char>(MsgKind::Error, row);
  head += afterHead;
  std::vector<std::string> lines;
  // A text with no narrow form is skipped, so the unused tail of a row shorter than its array
  // bound adds no line.
  for (const setext::Tx& t : texts) {
    if (t.a() != nullptr) lines.push_back(setext::Fill<char>(t.a(), args));
  }
  // With no text lines, the head is reported alone.
  if (lines.empty()) {
    msg::ReportOpen(*EngineDataP, MsgKind::Error, plat::ConA(), std::string_view(head));
  } else {
    // The head is prefixed to the first text so that both print as one line.
    lines[0] = head + lines[0];
    msg::ReportLines(*EngineDataP, MsgKind::Error, plat::ConA(), lines);
  }
}

// Collects, in ascending order, every row before the end row whose opcode is `word` with `accept`
// agreeing; empty rows are skipped, so back() is the last such row.
template <class Accept>
std::vector<int> RowsHolding(int rows, std::string_view word, Accept accept) {
  std::vector<int> found;
  for (int n = 0; n < rows; ++n) {
    std::string_view row = kw::RowNH(BasicDataP->ChHLine[n]);
    if (!row.empty() && kw::OpcodeHolds<char>(row, word, accept)) found.push_back(n);
  }
  return found;
}

// The first 6 rows, then the end mark.
void FillList(int (&list)[kNhPrgSlots], const std::vector<int>& rows) {
  // Two rows give list[0], list[1] and then list[2] = -1; more than kMaxPrgNH rows keep the first
  // kMaxPrgNH, and the -1 lands in the last slot.
  size_t k = 0;
  for (; k < rows.size() && k < static_cast<size_t>(kMaxPrgNH); ++k) list[k] = rows[k];
  list[k] = -1;
}

// Counts up to the first -1, never past kMaxPrgNH, so a full list without a mark still has a
// length.
size_t ListLen(const int (&list)[kNhPrgSlots]) {
  size_t k = 0;
  while (k < static_cast<size_t>(kMaxPrgNH) && list[k] != -1) ++k;
  return k;
}

}  // namespace

// Presence check: 0 when found and ordered, -1 with no START, -3 with no END, -4 when the last END
// comes before the last START; the hints run only to explain a missing keyword.
int CkStartEndExistNH() {
  TEngineData& ed = *EngineDataP;
  const int rows = kw::RowCountNH();
  // The defaults set here are what stays in place when the search fails.
  ed.StartLineF = 0;
  ed.EndLineF = kNhLines;

  const std::vector<int> start = RowsHolding(rows, kw::Word<char>::kStart, kw::BareNH<char>);
  if (start.empty()) {
    Say(-1, kNoStartExist[Lang()]);
    DetSTARTatZenKakuSpace();
    CkSTART_LR_N();
    return -1;
  }
  // The last START row is kept; with START on rows 0 and 10 and END on 8 only, 8 < 10 gives -4,
  // reported at row 10.
  ed.StartLineF = start.back();

  const std::vector<int> end = RowsHolding(rows, kw::Word<char>::kEnd, kw::BareNH<char>);
  if (end.empty()) {
    Say(-1, kNoEndExist[Lang()]);
    DetENDatZenKakuSpace();
    CkEnd_LR_N();
    return -3;
  }
  ed.EndLineF = end.back();

  if (ed.EndLineF < ed.StartLineF) {
    const setext::Tx text[1] = {setext::kEndBeforeStart[Lang()]};
    Say(ed.StartLineF, text);
    return -4;
  }
  return 0;
}

// Layout pass: returns 1 with no START, 3 with no END and 2 when the counts differ, otherwise 0;
// the label, limit, order and RET faults are reported without stopping it.
int StartEnd20N() {
  TEngineData& ed = *EngineDataP;
  TBasicData& bd = *BasicDataP;
  const int rows = kw::RowCountNH();
  const int lang = Lang();
  ed.StartLineF = 0;
  ed.EndLineF = kNhLines;

  const std::vector<int> start = RowsHolding(rows, kw::Word<char>::kStart, kw::SpacedNH<char>);
  if (start.empty()) {
    Say(-1, kNoStart[lang]);
    return 1;
  }
  ed.StartLineF = start.back();
  FillList(bd.StartLineList, start);
  // Only the last START row is judged: a row that begins with a blank or tab has no label.
  if (kw::IsBlankTab(bd.ChHLine[ed.StartLineF][0])) {
    Say(ed.StartLineF, kNoLabel[lang]);
  }

  const std::vector<int> end = RowsHolding(rows, kw::Word<char>::kEnd, kw::SpacedNH<char>);
  if (end.empty()) {
    Say(-1, kNoEnd[lang]);
    CkEnd_LR_N();
    return 3;
  }
  ed.EndLineF = end.back();
  FillList(bd.EndLineList, end);
  // A last END row that does not begin with a blank or tab carries a label.
  if (!kw::IsBlankTab(bd.ChHLine[ed.EndLineF][0])) {
    Say(ed.EndLineF, kEndLabel[lang]);
  }

  const std::string limit = IntToStrA(kMaxPrgNH);
  if (start.size() > static_cast<size_t>(kMaxPrgNH)) {
    Say(-1, kTooManyStart[lang], {"", "", "", "", "", limit});
  }
  if (end.size() > static_cast<size_t>(kMaxPrgNH)) {
    Say(-1, kTooManyEnd[lang], {"", "", "", "", "", limit});
  }

  const int s = static_cast<int>(start.size());
  const int e = static_cast<int>(end.size());
  // Japanese takes its lines from the shared k20A rows, English from the local texts.
  if (s != e) {
    const std::initializer_list<std::string> args = {IntToStrA(s), IntToStrA(e), GetFilename(ed)};
    if (e < s) {
      if (lang == 0) {
        Say(-1, setext::k20A[setext::kMoreStart][0], args);
      } else {
        Say(-1, kMoreStartEn, args);
      }
    } else {
      if (lang == 0) {
        Say(-1, setext::k20A[setext::kFewerStart][0], args);
      } else {
        Say(-1, kFewerStartEn, args);
      }
    }
    // The END hint is asked only when ENDs are fewer, since then an END is what is missing.
    if (e < s) CkEnd_LR_N();
    return 2;
  }

  // Pairs of the lists, as many as both hold.
  const size_t pairs = std::min(ListLen(bd.StartLineList), ListLen(bd.EndLineList));
  const setext::Tx order[1] = {kOrder[lang]};
  for (size_t k = 0; k < pairs; ++k) {
    const int endRow = bd.EndLineList[k];
    // The k-th START must stand before the k-th END; START rows 0 and 5 with END rows 10 and 20
    // pass here but fail the next check at k = 0, as 5 <= 10.
    if (bd.StartLineList[k] >= endRow) {
      Say(endRow, order);
    }
    // The next START must come after this END, or the program was never closed before the next one
    // opens.
    if (k + 1 < ListLen(bd.StartLineList) && bd.StartLineList[k + 1] <= endRow) {
      Say(endRow, order, {}, lang == 0 ? kOrderGap.a() : "");
    }
  }

  // s equals e here; the count is stored and printed only when it fits the lists.
  if (s <= kMaxPrgNH) {
    bd.SetPrgKazuInFile(s);
    plat::ConA() << setext::Fill<char>(kCount[lang][s == 1 ? 0 : 1].a(), {IntToStrA(s)}) << std::endl << std::endl;
  }

  // Each pair is searched from its START to its END row inclusive; the first program with no RET
  // gets one warning at its END row and the loop stops, so at most one is given.
  for (size_t k = 0; k < pairs; ++k) {
    bool ret = false;
    for (int n = bd.StartLineList[k]; n <= bd.EndLineList[k] && n < rows && !ret; ++n)
      ret = kw::OpcodeHolds<char>(kw::RowNH(bd.ChHLine[n]), kw::Word<char>::kRet, kw::SpacedNH<char>);
    if (!ret) {
      // The number is k + 1 and the suffix follows position: k = 0 gives "1" with "st ", k = 3
      // gives "4" with "th ".
      msg::Report(ed, MsgKind::Warning, plat::ConA(),
                  setext::HeadAt<char>(MsgKind::Warning, bd.EndLineList[k]) +
                      setext::Fill<char>(setext::kNoRetA[lang].a(),
                                         {IntToStrA(static_cast<int>(k) + 1), setext::RetSuffixA(static_cast<int>(k))}));
      break;
    }
  }
  return 0;
}
