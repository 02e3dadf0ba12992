// The NH engine's memory of 3500 words: one program's size against it, and the totals
// of the program's DC/DS and literal areas.
#include "image/NhMemory.h"

#include <cstring>
#include <ostream>

#include "platform/Console.h"
#include "image/NhAreas.h"
#include "image/Passes.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace {

// [language]: 0 Japanese, 1 English. %1 the words needed, %2 the words there are.
const msg::Tx kNeedsMoreThanMax[2] = {
    TX("必要なメモリ数は、少なくても %1 個です。 しかし、このシミレータで用意されている全メモリ数は %2 "
       "個（パソコンのメモリの節約のため ）なので制限をこえています。 必要なメモリ数が少なくなるように"
       "プログラムを修正してご利用ください。"),
    TX("Your program needs %1 words in memory. This simulator has only %2 words for the sake of simplicity. "
       "So more than 3500 words cannot be assiged to your program. Reduce the memory size reserved on your "
       "source code. "),
};

// Indexed by language like the table above; %1 is the words needed, used when the total passes the
// 16-bit range of 65536 words.
const msg::Tx kNeedsMoreThan16Bit[2] = {
    TX("必要な全メモリ数は %1 個です。 65536 個を超えるメモリ領域は確保できない。 "),
    TX("Your program needs %1 words in memory. The comet2 is a 16-bit machine. So it has 65536 words in all. "
       "More than 65537 words cannot be reserved. "),
};

// The faults of the program itself, in one language.
const msg::Tx kUnknownInCkMaxMemory = TX("Error : line %1: Unknown error in CkMaxMemory(). ");
// %1 is how far the DC/DS total passes kMaxMemoryDCDS; this and the texts below print in one
// language whatever the setting.
const msg::Tx kDcDsAreaOver = TX("Prg Error: MaxMemoryDCDS < max_rl_memory_d\n"
                                 "Reduce your reserved DC and DS memory size　by %1. \n");
const msg::Tx kLiteralAreaOver = TX("Prg Error: MaxMemoryLiteral < max_rl_memory_l\n"
                                    "Reduce Your litereal word size by %1. \n");
// The getter forms name the exceeded area but not the amount.
const msg::Tx kDcDsAreaOverGet = TX("Prg Error: (MaxMemoryDCDS < max_rl_memory_d)\n");
const msg::Tx kLiteralAreaOverGet = TX("Prg Error: (MaxMemoryLiteral < max_rl_memory_l)\n");


// The words one instruction line takes in the image: the expansions by their opcode,
// any other line by its word count.
int CodeWordsOfLine(TCorrectScode& cs, int line) {
  // The opcode test comes first, so IN and OUT count as 12 words, RPUSH as 14 and RPOP as 7
  // whatever their word_kazu holds.
  const char* op = cs.OpChH[line];
  if (std::strcmp(op, "IN") == 0 || std::strcmp(op, "OUT") == 0) return 12;
  if (std::strcmp(op, "RPUSH") == 0) return 14;
  if (std::strcmp(op, "RPOP") == 0) return 7;
  const int k = cs.word_kazu[line];
  // A word count outside 0..2 prints an internal error with the 1-based line number and counts the
  // line as 0 words, so the sum goes on.
  if (k == 0 || k == 1 || k == 2) return k;
  plat::ConA() << msg::Fill(kUnknownInCkMaxMemory.a(), {IntToStrA(line + 1)});
  return 0;
}

}  // namespace

// Returns 0 when the words fit kNhMaxMemory, 2 when they exceed it but fit 65536, and 1 beyond
// that; each non-zero result reports an error at `line`. For example, 70000 words gives 1.
int CkMaxMemoryLimit(TCorrectScode& cs, int words, int line) {
  if (words <= kNhMaxMemory) return 0;
  const int lg = msg::Col(cs);
  if (words <= 65536) {
    msg::ReportAt<EngineNH>(cs, MsgKind::Error, line,
                            msg::Fill(kNeedsMoreThanMax[lg].a(), {IntToStrA(words), IntToStrA(kNhMaxMemory)}));
    return 2;
  }
  msg::ReportAt<EngineNH>(cs, MsgKind::Error, line, msg::Fill(kNeedsMoreThan16Bit[lg].a(), {IntToStrA(words)}));
  return 1;
}

int CkMaxMemory(TCorrectScode& cs, int prg) {
  // Sums the code words of rows from the START row up to, but not including, the DefLineList row;
  // a negative start counts from row 0 and a larger end stops at kNhLines.
  const int p = PrgSlotNH(prg);
  const int from = cs.StartLineList[p] < 0 ? 0 : cs.StartLineList[p];
  const int def = cs.DefLineList[p] > kNhLines ? kNhLines : cs.DefLineList[p];
  int s = 0;
  for (int i = from; i < def; ++i) s += CodeWordsOfLine(cs, i);
  const int d = cs.max_rl_memory_d;
  // The DC/DS and literal totals are checked before the overall size; an area that is over reports
  // its excess and returns that total itself rather than 1 or 2, so callers still see a result
  // above 0.
  if (d > kMaxMemoryDCDS) {
    msg::ReportOpen(cs, MsgKind::Error, plat::ConA(),
                    msg::Fill(kDcDsAreaOver.a(), {IntToStrA(d - kMaxMemoryDCDS)}) + FileLineMsgStr("CkMaxMemory", 66, ""));
    return d;
  }
  const int l = cs.max_rl_memory_l;
  if (l > kMaxMemoryLiteral) {
    msg::ReportOpen(cs, MsgKind::Error, plat::ConA(),
                    msg::Fill(kLiteralAreaOver.a(), {IntToStrA(l - kMaxMemoryLiteral)}) +
                        FileLineMsgStr("CkMaxMemory", 79, ""));
    return l;
  }
  // The overall size adds both areas to the code words, e.g. d 100, l 20, s 3400 gives 3520; it is
  // reported at the unclamped DefLineList row.
  const int r = CkMaxMemoryLimit(cs, d + l + s, cs.DefLineList[p]);
  return r > 0 ? r : 0;
}

// An over-area total is reported but still returned, so callers get the value either way; the
// literal getter below works the same way.
int Get_max_rl_memory_d(TCorrectScode& cs) {
  if (cs.max_rl_memory_d > kMaxMemoryDCDS) {
    msg::Report(cs, MsgKind::Error, plat::ConA(), kDcDsAreaOverGet.a() + FileLineMsgStr("GetSetCS", 228, ""));
  }
  return cs.max_rl_memory_d;
}

int Get_max_rl_memory_l(TCorrectScode& cs) {
  if (cs.max_rl_memory_l > kMaxMemoryLiteral) {
    msg::Report(cs, MsgKind::Error, plat::ConA(),
                kLiteralAreaOverGet.a() + FileLineMsgStr("GetSetCS", 240, ""));
  }
  return cs.max_rl_memory_l;
}
