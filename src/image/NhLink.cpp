// The NH loader and linker: a program is measured at address 0 while it is checked,
// then every program gets its start address, and the link checks each program again
// from the rows the checks started from (the per-line tables hold one program at a
// time) and loads it at its start.
#include "image/NhLink.h"

#include <cstring>
#include <ostream>
#include <string>

#include "image/NhAreas.h"
#include "image/NhDcDs.h"
#include "image/NhMemory.h"
#include "image/NhSteps.h"
#include "image/Passes.h"
#include "machine/Comet2.h"
#include "platform/Console.h"
#include "store/BasicData.h"
#include "store/CommonBase.h"
#include "store/CorrectScode.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace {

std::string Num(long long v) { return std::to_string(v); }

// ---- texts; the faults of the program itself are said in English only ----

// Before the memory check's own report on an area that does not fit; then the mark of
// the area (DC/DS, literals) and where the linker stood.
const msg::Tx kLinkerHead = TX("Linker Error: ");
const msg::Tx kAreaMark[2] = {TX("785E3A85\n"), TX("729E3A74\n")};
const msg::Tx kImageOver = TX("Prg. Error: MaxMemory < maxAdr\n");
// [language]: %1 the words needed, %2 the words there are.
const msg::Tx kFileOver[2] = {
    TX("必要な全メモリ数は %1 個です。 しかし、このシミレータで用意されている全メモリ数は %2 "
       "個（パソコンのメモリの節約のため*）なので制限をこえています。 工夫をしてご利用ください。"),
    TX("Your program needs all the %1 words in memory. This simulator has only %2 words in it. You should reduce "
       "the reserved memories by your program. "),
};
// A line whose word count the linker does not know, [first image 0, image 1]: %1 the
// line number. Printed without a line end.
const msg::Tx kUnknownWords[2] = {
    TX("Error : line %1: Unknown error in TGame::InitialSetMemory();  Game. "),
    TX("Error : line %1: Unknown error in TGame::SetMemory(), SetMemory. "),
};
const msg::Tx kLinkOver = TX("Linker Error: Your reserved memory sizehas exceeded MaxMemory(=%1).\n"
                             "Rewrite your casl2 program a little and reduce the reserved memory size. ");

int Clamp(int line) { return line < 0 ? 0 : (line > kNhLines ? kNhLines : line); }

void StoreWord(int adr, int word) {
  if (adr >= 0 && adr < kMryCells) Comet2P->Mry[static_cast<size_t>(adr)] = Word16NH(word);
}

void ResetRegisters(Tcomet2& m) {
  for (auto& r : m.GR) r = 0;
  m.PR = 0;
  m.SP = kStackTop;
  m.Fovf = m.Fsign = m.Fzero = 0;
}

// Words of an expansion by the opcode of the line, else 0.
int MacroWordsOf(const char* op) {
  if (std::strcmp(op, "IN") == 0 || std::strcmp(op, "OUT") == 0) return 12;
  if (std::strcmp(op, "RPUSH") == 0) return 14;
  if (std::strcmp(op, "RPOP") == 0) return 7;
  return 0;
}

bool StartsWith(const char* op, const char* head) { return std::strncmp(op, head, std::strlen(head)) == 0; }
bool IsDcDs(const char* op) { return StartsWith(op, "DC") || StartsWith(op, "DS"); }
bool HasLabel(const char* label) { return label[0] != '\0' && label[0] != ' ' && label[0] != '\t'; }

// The DC/DS area, then the literal area, after the code at a. With a game to count on,
// an area that does not fit below the memory's end is reported and its shortfall
// (negative) returned instead.
int CopyAreas(TCommonBase* game, TCorrectScode& cs, int& a) {
  const bool report = game != nullptr;
  const int d = Get_max_rl_memory_d(cs);
  if (report && a + d > kNhMaxMemory) {
    plat::ConA() << kLinkerHead.a();
    CkMaxMemoryLimit(cs, a + d, cs.CurEndLine);
    msg::Report(*game, MsgKind::Error, plat::ConA(),
                kAreaMark[0].a() + FileLineMsgStr("SetMemory25", 191, "u+cs->Get_max_rl_memory_d()"));
    return kNhMaxMemory - a - d;
  }
  for (int k = 0; k < d; ++k) StoreWord(a + k, k < kMaxMemoryDCDS ? cs.DcDsMry[k] : 0);
  a += d;
  const int l = Get_max_rl_memory_l(cs);
  if (report && a + l > kNhMaxMemory) {
    plat::ConA() << kLinkerHead.a();
    CkMaxMemoryLimit(cs, a + l, cs.CurEndLine);
    msg::Report(*game, MsgKind::Error, plat::ConA(),
                kAreaMark[1].a() + FileLineMsgStr("SetMemory25", 207, "u+cs->Get_max_rl_memory_l()"));
    return kNhMaxMemory - a - l;
  }
  for (int k = 0; k < l; ++k) StoreWord(a + k, k < kMaxMemoryLiteral ? cs.LiteMry[k] : 0);
  a += l;
  return 0;
}

// The zero word after the image; an image that ends at the memory's end is whole.
void CloseImage(int a) {
  StoreWord(a, 0);
  if (a <= kNhMaxMemory) {
    Comet2P->maxAdr = a;
  } else {
    plat::ConA() << kImageOver.a() << std::endl;
  }
}

void SetLineMap(int line, int adr, int words) {
  if (line < 0 || line > kNhLines) return;
  BasicDataP->LineToAdr[line] = adr;
  BasicDataP->LineToWordKazu[line] = words;
}

// Rows first to last of a program as the checks started from them.
void RestoreRowsNH(int first, int last) {
  TBasicData& bd = *BasicDataP;
  for (int k = Clamp(first); k <= Clamp(last); ++k) std::memcpy(bd.ChHLine[k], bd.ChHLineKept[k], sizeof bd.ChHLine[k]);
}

}  // namespace

int InitialSetMemory(TGame& /*game*/, TCorrectScode& cs) {
  Tcomet2& m = *Comet2P;
  ResetRegisters(m);
  int macro = 0;
  int a = 0;
  const int from = Clamp(cs.CurStartLine);
  const int def = Clamp(cs.CurDefLine);
  for (int k = from; k < def && k < kNhLines; ++k) {
    const int n = MacroWordsOf(cs.OpChH[k]);
    if (n > 0) {
      for (int w = 0; w < n; ++w) StoreWord(a + w, MacroWordNH(macro + w));
      macro += n;
      a += n;
      continue;
    }
    switch (cs.word_kazu[k]) {
      case 0: break;
      case 1: StoreWord(a++, Get_firs_word(k)); break;
      case 2:
        StoreWord(a++, Get_firs_word(k));
        StoreWord(a++, cs.SecondWordN[k]);
        break;
      default:
        plat::ConA() << msg::Fill(kUnknownWords[0].a(), {Num(k + 1)});
        break;
    }
  }
  CopyAreas(nullptr, cs, a);
  CloseImage(a);
  return 0;
}

void KeepRowsForLinkNH() {
  TBasicData& bd = *BasicDataP;
  std::memcpy(bd.ChHLineKept, bd.ChHLine, sizeof bd.ChHLineKept);
}

int SetPrgStartAdrsNH() {
  TBasicData& bd = *BasicDataP;
  const int n = PrgCountNH();
  if (n == 0) return 0;
  bd.PrgStartAdrNH[0] = 0;
  for (int i = 1; i < n; ++i) bd.PrgStartAdrNH[i] = bd.PrgStartAdrNH[i - 1] + bd.PrgSizeNH[i - 1];
  const int total = bd.PrgStartAdrNH[n - 1] + bd.PrgSizeNH[n - 1];
  if (total <= kNhMaxMemory) return 0;
  msg::ReportOpen(bd, MsgKind::Error, plat::ConA(),
                  msg::KindHead<char>(bd, MsgKind::Error) +
                      msg::Fill(kFileOver[msg::Col(bd)].a(), {Num(total), Num(kNhMaxMemory)}));
  return 1;
}

int SetMemory(TCommonBase& game, int prg) {
  TCorrectScode& cs = *CorrectScodeP;
  TBasicData& bd = *BasicDataP;
  Tcomet2& m = *Comet2P;
  const int p = PrgSlotNH(prg);
  cs.CurStartLine = bd.StartLineList[p];
  cs.CurEndLine = bd.EndLineList[p];
  int a = bd.PrgStartAdrNH[p];
  if (p == 0) {
    for (int k = 0; k < kNhMaxMemory; ++k) m.Mry[static_cast<size_t>(k)] = 0;
  }
  ResetRegisters(m);
  int macro = 0;
  const int from = Clamp(cs.CurStartLine);
  const int def = Clamp(cs.DefLineList[p]);
  const int end = Clamp(cs.CurEndLine);
  for (int k = from; k < def && k < kNhLines; ++k) {
    const int n = MacroWordsOf(cs.OpChH[k]);
    if (n > 0) {
      SetLineMap(k, a, n);
      for (int w = 0; w < n; ++w) {
        MapAdrToLineNH(a + w, k);
        StoreWord(a + w, MacroWordNH(macro + w));
      }
      macro += n;
      a += n;
      continue;
    }
    switch (cs.word_kazu[k]) {
      case 0: SetLineMap(k, kNhMaxMemory, 1); break;
      case 1:
        SetLineMap(k, a, 1);
        MapAdrToLineNH(a, k);
        StoreWord(a++, Get_firs_word(k));
        break;
      case 2:
        SetLineMap(k, a, 2);
        MapAdrToLineNH(a, k);
        MapAdrToLineNH(a + 1, k);
        StoreWord(a, Get_firs_word(k));
        StoreWord(a + 1, cs.SecondWordN[k]);
        a += 2;
        break;
      default:
        plat::ConA() << msg::Fill(kUnknownWords[1].a(), {Num(k + 1)});
        break;
    }
  }
  // The DC/DS lines take the addresses of their words in the area after the code.
  int at = a;
  for (int j = def; j < end && j < kNhLines; ++j) {
    const int n = cs.word_kazu[j];
    if (n == 0) {
      SetLineMap(j, kNhMaxMemory, 1);
      continue;
    }
    SetLineMap(j, at, n);
    for (int w = 0; w < n && at + w <= kNhMaxMemory; ++w) MapAdrToLineNH(at + w, j);
    at += n;
  }
  // A labelled DS of no words stands where the next DC/DS word does.
  for (int j = def; j < end && j < kNhLines; ++j) {
    if (!StartsWith(cs.OpChH[j], "DS") || !HasLabel(cs.LabelChH[j]) || cs.word_kazu[j] != 0) continue;
    int adr = kNhMaxMemory;
    for (int k = j + 1; k < end && k < kNhLines; ++k) {
      if (IsDcDs(cs.OpChH[k]) && cs.word_kazu[k] != 0) {
        adr = bd.LineToAdr[k];
        break;
      }
    }
    SetLineMap(j, adr, 1);
  }
  const int r = CopyAreas(&game, cs, a);
  if (r < 0) return r;
  CloseImage(a);
  return 0;
}

int Link2(TCommonBase& game) {
  TCorrectScode& cs = *CorrectScodeP;
  TBasicData& bd = *BasicDataP;
  ClearDcDsLineCountsNH();
  const int n = PrgCountNH();
  for (int i = 0; i < n; ++i) {
    const int start = bd.StartLineList[i];
    const int end = bd.EndLineList[i];
    cs.CurStartLine = cs.StartLineList[i] = start;
    cs.CurDefLine = cs.CurEndLine = cs.DefLineList[i] = cs.EndLineList[i] = end;
    bd.DefLineList[i] = end;
    cs.CurPrgNr = bd.CurPrgIndex = i;
    cs.ClearPrg();

    // The second look: the checks' steps again, for the tables of this program; what
    // they print is printed again. The checks edit the rows in place (" DC ,1" is left
    // as " DC,1", which the opcode pass would read as the opcode "DC,1"), and the
    // literal edits stop at the first DC or DS line, which the opcode pass finds: so the
    // link starts from the rows the checks started from and runs their steps in their
    // order, and every line gets the verdict and the words the checks gave it.
    RestoreRowsNH(start, end);
    for (const NhStep& step : NhFrontSteps()) step.run(cs, i, start, end);
    const int from = Clamp(start);
    const int last = end < kNhLines - 1 ? end : kNhLines - 1;
    for (int k = from; k <= last; ++k) {
      if (cs.LabelChH[k][0] < 'A' || cs.LabelChH[k][0] > 'Z') continue;
      int adr = bd.PrgStartAdrNH[i];
      for (int j = from; j < k; ++j) adr += cs.word_kazu[j];
      cs.LabelAdr[k] = adr;
    }
    AdrCk3(cs, i);
    const int r = SetMemory(game, i);
    if (r < 0) {
      msg::Report(game, MsgKind::Error, plat::ConA(), msg::Fill(kLinkOver.a(), {Num(kNhMaxMemory)}));
      return r;
    }
  }
  return 0;
}
