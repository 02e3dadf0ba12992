// The DC/DS block of an NH program: word counts, the limit on DC and DS lines of the
// file, and the words of the block in the program's DC/DS area.
#include "image/NhDcDs.h"

#include <cstring>
#include <ostream>
#include <string>

#include "image/NhAreas.h"
#include "image/NhMemory.h"
#include "platform/CodePage.h"
#include "platform/Console.h"
#include "platform/Numbers.h"
#include "image/Passes.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/MsgKit.h"
#include "store/TextHelpers.h"

namespace {

constexpr int kDcRows = 21;       // rows of constant texts per DC line; the last stays empty
constexpr int kMaxConsts = 20;    // constants a DC line may hold
constexpr int kRowLen = 80;

std::string RowText(const char* row, size_t room) { return std::string(row, strnlen(row, room)); }

// ---- texts: [language]; the faults of the program itself and the limit on the DC
// and DS lines are said in one language only ----

const msg::Tx kTooManyConsts[2] = {
    TX("DC オペランドの数は、一行につき %1 個に制限されています。（Plenkor の独自仕様）\n%2 個あります。\n"
       "DC オペランドの個数を削減する必要があります。 "),
    TX("There are too many operands of DC instruction. The number of the DC operands is limited to %1 in a line "
       "(Spec. of Plenkor). There are %2 operands. Decrease the number of the operands in the line. "),
};
const msg::Tx kDecOutOfRange[2] = {
    TX("%1 番目の定数： 十進定数 %2 が -32768 から 32767 までの範囲にないので、その下位１６ビットが格納される。"
       "（仕様2・3（４））  "),
    TX(" Constant Nr=%1: %2 The decimal number constant is out of range. It should be between -32768 and 32767. "
       "So its lower 16-bits are saved in a memory. (Spec. 2.3 (4)) "),
};
const msg::Tx kTooManyDcDsLines =
    TX("エラー： 仕様：DCとDSの行の数の合計は「最大行数の６分の１」=%1 行に制限されています。　\n"
       "DC行が %2 行あります。 \nDS行が %3 行あります。 \nDCとDSの行の数の合計が %4 行あります。 \n"
       "メモリの節約のため削減をお願いします。 ");
// A line of a DC/DS block that is neither, first while counting, then while filling.
const msg::Tx kNeitherDcNorDs[2] = {
    TX("Error : line %1: Either DC or DS shoule have been set between ret_line[1] and end_line[1] in "
       "dcds_memory_in();. "),
    TX("Error : line %1: Either DC or DS shoule have been set between ret_line[1] and end_line[1] # in "
       "dcds_memory_in();."),
};
const msg::Tx kNoDcLine = TX("エラー： %1 行目： An unknown error has happened in GetDcLine(i,b) \n"
                             "between dcdsWordKazu30 and dcdsMemoryIn.  ");
const msg::Tx kUnknownConstWords = TX("エラー： %1 行目： An unknown error in dc_word_kazu(i);.");
const msg::Tx kUnknownConstMemory = TX("Error : line %1: An unknown error in dc_memory_in(i);. k=%2");
const msg::Tx kNotConverted = TX("mbsrtowcs_s() has returned Error. MbChToWCs(). ");

bool StartsWith(const char* op, const char* head) { return std::strncmp(op, head, std::strlen(head)) == 0; }

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsDecimalStart(const std::string& t) {
  if (t.empty()) return false;
  if (IsDigit(t[0])) return true;
  return (t[0] == '+' || t[0] == '-') && t.size() > 1 && IsDigit(t[1]);
}

// The operand text of a DC or DS line: the operand row when one was filled, else what
// follows the opcode on the line's row.
std::string OperandTextNH(const TCorrectScode& cs, int line) {
  std::string text = RowText(cs.OprndChH[line][0], sizeof cs.OprndChH[line][0]);
  if (!text.empty()) return text;
  const std::string row = RowText(BasicDataP->ChHLine[line], sizeof BasicDataP->ChHLine[line]);
  size_t i = 0;
  auto skipWord = [&] { while (i < row.size() && row[i] != ' ' && row[i] != '\t') ++i; };
  auto skipBlanks = [&] { while (i < row.size() && (row[i] == ' ' || row[i] == '\t')) ++i; };
  skipWord();
  skipBlanks();
  skipWord();
  skipBlanks();
  return row.substr(i);
}

int DsWords(const TCorrectScode& cs, int line) {
  const int n = plat::AtoL32(OperandTextNH(cs, line));
  // A negative size has been refused by the DS check already; it reserves nothing.
  return n < 0 ? 0 : n;
}

bool RowIsEmpty(int line) { return BasicDataP->ChHLine[line][0] == '\0'; }

// The DC/DS block of program prg: its first line and END, within the line tables.
void BlockOf(const TCorrectScode& cs, int prg, int& def, int& end) {
  const int p = PrgSlotNH(prg);
  def = cs.DefLineList[p] < 0 ? 0 : cs.DefLineList[p];
  end = cs.EndLineList[p] > kNhLines - 1 ? kNhLines - 1 : cs.EndLineList[p];
}

// Said, not counted: the fault is the program's own.
void SayNeitherDcNorDs(int line, int stage) {
  plat::ConA() << msg::Fill(kNeitherDcNorDs[stage].a(), {IntToStrA(line + 1)}) << std::endl;
}

// The characters of a character constant or literal as words: the UTF-16 units of its
// text after the opening apostrophe, a doubled apostrophe as one, up to the closing
// one. Bytes (signed) when the text cannot be converted.
std::wstring CharsOfQuoted(const std::string& text) {
  std::wstring w;
  if (plat::IsValidCp932(text)) {
    w = plat::Cp932ToWide(text);
  } else {
    plat::ConA() << kNotConverted.a();
    for (char c : text) w.push_back(static_cast<wchar_t>(static_cast<signed char>(c)));
  }
  std::wstring out;
  for (size_t i = 1; i < w.size(); ++i) {
    if (w[i] == L'\'' && i + 1 == w.size()) break;
    if (w[i] == L'\'' && i + 1 < w.size() && w[i + 1] == L'\'') ++i;
    out.push_back(w[i]);
  }
  return out;
}

// The constant texts of DC position p, up to the first empty row.
int RowCount(const TCorrectScode& cs, int p) {
  if (p < 0 || p >= kNhDcLines) return 0;
  int k = 0;
  while (k < kDcRows && cs.DcChH[p][k][0] != '\0') ++k;
  return k;
}

std::string DcText(const TCorrectScode& cs, int p, int row) { return RowText(cs.DcChH[p][row], kRowLen + 1); }

void SayTooManyConstants(TCorrectScode& cs, int line, int count) {
  msg::ReportAt<EngineNH>(cs, MsgKind::Error, line,
                          msg::Fill(kTooManyConsts[msg::Col(cs)].a(), {IntToStrA(kMaxConsts), IntToStrA(count)}));
}

}  // namespace

int DcLineCountNH() { return CorrectScodeP->DcLinesNH; }
int DsLineCountNH() { return CorrectScodeP->DsLinesNH; }
void ClearDcDsLineCountsNH() { CorrectScodeP->DcLinesNH = CorrectScodeP->DsLinesNH = 0; }

int GetDcLine(TCorrectScode& cs, int line) {
  int k = 0;
  while (k < kNhDcLines && cs.DcLine[k] != line && cs.DcLine[k] != -1) ++k;
  if (k > kNhDcLines) {
    plat::ConA() << msg::Fill(kNoDcLine.a(), {IntToStrA(line + 1)}) << std::endl;
  }
  return k;
}

int dc_word_kazu(TCorrectScode& cs, int line) {
  if (line < 0 || line >= kNhLines) return 0;
  const int p = GetDcLine(cs, line);
  const int rows = RowCount(cs, p);
  int consts = 0;
  for (int k = 0; k < rows; ++k) {
    const std::string t = DcText(cs, p, k);
    if (t[0] == '#' || IsDecimalStart(t) || (t[0] >= 'A' && t[0] <= 'Z')) {
      cs.word_kazu[line] += 1;
    } else if (t[0] == '\'') {
      cs.word_kazu[line] += static_cast<int>(CharsOfQuoted(t).size());
    } else {
      cs.DcConstKazu[p] = consts;
      plat::ConA() << msg::Fill(kUnknownConstWords.a(), {IntToStrA(line + 1)});
      return 1;
    }
    ++consts;
  }
  if (p < kNhDcLines) cs.DcConstKazu[p] = consts;
  if (consts <= kMaxConsts) return 0;
  SayTooManyConstants(cs, line, consts);
  return -1;
}

int SetDcCharConstMryInNH(TCorrectScode& cs, int dcPos, int row) {
  if (dcPos < 0 || dcPos >= kNhDcLines || row < 0 || row >= kDcRows) return 0;
  for (wchar_t c : CharsOfQuoted(DcText(cs, dcPos, row))) AppendDcDsWordNH(cs, static_cast<int>(c));
  return 0;
}

int SetDcDecConstMryInNH(TCorrectScode& cs, int dcPos, int row) {
  if (dcPos < 0 || dcPos >= kNhDcLines || row < 0 || row >= kDcRows) return 0;
  const int32_t v = plat::AtoL32(DcText(cs, dcPos, row));
  if (v < -32768 || v > 32767) {
    msg::ReportAt<EngineNH>(cs, MsgKind::Note, cs.DcLine[dcPos],
                            msg::Fill(kDecOutOfRange[msg::Col(cs)].a(), {IntToStrA(row + 1), IntToStrA(v)}));
  }
  AppendDcDsWordNH(cs, v);
  return 0;
}

int dc_memory_in(TCorrectScode& cs, int line) {
  if (line < 0 || line >= kNhLines) return 0;
  const int p = GetDcLine(cs, line);
  const int rows = RowCount(cs, p);
  for (int j = 0; j < rows; ++j) {
    const std::string t = DcText(cs, p, j);
    if (t[0] == '#') {
      // At most four digits pass the DC checks.
      AppendDcDsWordNH(cs, plat::StrToL32(t.substr(1, 4), nullptr, 16));
    } else if (t[0] == '\'') {
      SetDcCharConstMryInNH(cs, p, j);
    } else if (IsDecimalStart(t)) {
      SetDcDecConstMryInNH(cs, p, j);
    } else if (t[0] >= 'A' && t[0] <= 'Z') {
      const int last = cs.CurEndLine > kNhLines ? kNhLines : cs.CurEndLine;
      for (int k = cs.CurStartLine < 0 ? 0 : cs.CurStartLine; k < last; ++k) {
        if (t != RowText(cs.LabelChH[k], sizeof cs.LabelChH[k])) continue;
        const int a = LineAdrNH(cs, k);
        AppendDcDsWordNH(cs, a);
        cs.LabelAdr[k] = a;
        cs.LabelRefKazu[k] = 1;
        break;
      }
    } else {
      plat::ConA() << msg::Fill(kUnknownConstMemory.a(), {IntToStrA(line + 1), IntToStrA(j)});
      return 1;
    }
  }
  cs.OprndKazuN[line] = rows;
  return 0;
}

int dcdsWordKazu40(TCorrectScode& cs, int prg) {
  // The pipeline and the link each start with the first program.
  if (prg == 0) ClearDcDsLineCountsNH();
  int def = 0, end = 0;
  BlockOf(cs, prg, def, end);
  for (int j = def; j <= end; ++j) cs.word_kazu[j] = 0;
  for (int j = def; j < end; ++j) {
    if (RowIsEmpty(j)) continue;
    const char* op = cs.OpChH[j];
    if (StartsWith(op, "DS")) {
      const int n = DsWords(cs, j);
      CkMaxMemoryLimit(cs, n, j);
      cs.word_kazu[j] = n;
      ++cs.DsLinesNH;
    } else if (StartsWith(op, "DC")) {
      dc_word_kazu(cs, j);
      ++cs.DcLinesNH;
    } else {
      SayNeitherDcNorDs(j, 0);
      return 1;
    }
  }
  if (cs.DcLinesNH + cs.DsLinesNH <= kNhDcLines) return 0;
  msg::Report(cs, MsgKind::Error, plat::ConA(),
              msg::Fill(kTooManyDcDsLines.a(), {IntToStrA(kNhDcLines), IntToStrA(cs.DcLinesNH), IntToStrA(cs.DsLinesNH),
                                              IntToStrA(cs.DcLinesNH + cs.DsLinesNH)}));
  return -1;
}

int dcds_memory_in(TCorrectScode& cs, int prg) {
  int def = 0, end = 0;
  BlockOf(cs, prg, def, end);
  cs.DcDsIndex = 0;
  for (int j = def; j < end; ++j) {
    if (RowIsEmpty(j)) continue;
    const char* op = cs.OpChH[j];
    if (StartsWith(op, "DS")) {
      const int n = DsWords(cs, j);
      cs.word_kazu[j] = n;
      const int r = CkMaxMemoryLimit(cs, cs.DcDsIndex + n, j);
      if (r > 0) return r;
      for (int k = 0; k < n; ++k) AppendDcDsWordNH(cs, 0);
      cs.max_rl_memory_d = cs.DcDsIndex;
    } else if (StartsWith(op, "DC")) {
      dc_memory_in(cs, j);
    } else {
      SayNeitherDcNorDs(j, 1);
      return 1;
    }
  }
  return 0;
}
