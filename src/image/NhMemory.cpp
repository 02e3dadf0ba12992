// The NH engine's memory of 3500 words: one program's size against it, and the totals
// of the program's DC/DS and literal areas.
#include "image/NhMemory.h"

#include <cstring>
#include <ostream>

#include "platform/Console.h"
#include "image/NhAreas.h"
#include "image/Passes.h"
#include "store/CorrectScode.h"
#include "store/MsgKit.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace {

// [language]: 0 Japanese, 1 English. %1 line number, %2 words.
const char* const kNeedsMoreThanMax[2][3] = {
    {"必要なメモリ数は、少なくても ", " 個です。 しかし、このシミレータで用意されている全メモリ数は ",
     " 個（パソコンのメモリの節約のため ）なので制限をこえています。 必要なメモリ数が少なくなるように"
     "プログラムを修正してご利用ください。"},
    {"Your program needs ", " words in memory. This simulator has only ",
     " words for the sake of simplicity. So more than 3500 words cannot be assiged to your program. "
     "Reduce the memory size reserved on your source code. "},
};

const char* const kNeedsMoreThan16Bit[2][2] = {
    {"必要な全メモリ数は ", " 個です。 65536 個を超えるメモリ領域は確保できない。 "},
    {"Your program needs ",
     " words in memory. The comet2 is a 16-bit machine. So it has 65536 words in all. "
     "More than 65537 words cannot be reserved. "},
};

const char kUnknownInCkMaxMemory[] = "Unknown error in CkMaxMemory(). ";


// The words one instruction line takes in the image: the expansions by their opcode,
// any other line by its word count.
int CodeWordsOfLine(TCorrectScode& cs, int line) {
  const char* op = cs.OpChH[line];
  if (std::strcmp(op, "IN") == 0 || std::strcmp(op, "OUT") == 0) return 12;
  if (std::strcmp(op, "RPUSH") == 0) return 14;
  if (std::strcmp(op, "RPOP") == 0) return 7;
  const int k = cs.word_kazu[line];
  if (k == 0 || k == 1 || k == 2) return k;
  plat::ConA() << "Error : line " << IntToStrA(line + 1) << ": " << kUnknownInCkMaxMemory;
  return 0;
}

}  // namespace

int CkMaxMemoryLimit(TCorrectScode& cs, int words, int line) {
  if (words <= kNhMaxMemory) return 0;
  const int lg = msg::Col(cs);
  auto& os = plat::ConA();
  os << cs.LineHeadA(MsgKind::Error, line);
  if (words <= 65536) {
    const auto& t = kNeedsMoreThanMax[lg];
    os << t[0] << IntToStrA(words) << t[1] << IntToStrA(kNhMaxMemory) << t[2] << std::endl;
    cs.Count(MsgKind::Error);
    return 2;
  }
  const auto& t = kNeedsMoreThan16Bit[lg];
  os << t[0] << IntToStrA(words) << t[1] << std::endl;
  cs.Count(MsgKind::Error);
  return 1;
}

int CkMaxMemory(TCorrectScode& cs, int prg) {
  const int p = PrgSlotNH(prg);
  const int from = cs.StartLineList[p] < 0 ? 0 : cs.StartLineList[p];
  const int def = cs.DefLineList[p] > kNhLines ? kNhLines : cs.DefLineList[p];
  int s = 0;
  for (int i = from; i < def; ++i) s += CodeWordsOfLine(cs, i);
  auto& os = plat::ConA();
  const int d = cs.max_rl_memory_d;
  if (d > kMaxMemoryDCDS) {
    os << "Prg Error: MaxMemoryDCDS < max_rl_memory_d" << std::endl
       << "Reduce your reserved DC and DS memory size　by " << IntToStrA(d - kMaxMemoryDCDS) << ". " << std::endl
       << FileLineMsgStr("CkMaxMemory", 66, "");
    cs.Count(MsgKind::Error);
    return d;
  }
  const int l = cs.max_rl_memory_l;
  if (l > kMaxMemoryLiteral) {
    os << "Prg Error: MaxMemoryLiteral < max_rl_memory_l" << std::endl
       << "Reduce Your litereal word size by " << IntToStrA(l - kMaxMemoryLiteral) << ". " << std::endl
       << FileLineMsgStr("CkMaxMemory", 79, "");
    cs.Count(MsgKind::Error);
    return l;
  }
  const int r = CkMaxMemoryLimit(cs, d + l + s, cs.DefLineList[p]);
  return r > 0 ? r : 0;
}

int Get_max_rl_memory_d(TCorrectScode& cs) {
  if (cs.max_rl_memory_d > kMaxMemoryDCDS) {
    cs.Count(MsgKind::Error);
    plat::ConA() << "Prg Error: (MaxMemoryDCDS < max_rl_memory_d)" << std::endl
                 << FileLineMsgStr("GetSetCS", 228, "") << std::endl;
  }
  return cs.max_rl_memory_d;
}

int Get_max_rl_memory_l(TCorrectScode& cs) {
  if (cs.max_rl_memory_l > kMaxMemoryLiteral) {
    cs.Count(MsgKind::Error);
    plat::ConA() << "Prg Error: (MaxMemoryLiteral < max_rl_memory_l)" << std::endl
                 << FileLineMsgStr("GetSetCS", 240, "") << std::endl;
  }
  return cs.max_rl_memory_l;
}
