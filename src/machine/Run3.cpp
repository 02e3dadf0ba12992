// The fetch-decode-execute loop of COMET II. One loop serves the three engine
// families; their traits give the memory limit, the counts reset at start, the
// stream of the run time, the store check and which column of each message table
// they print.
#include <algorithm>
#include <cstdint>
#include <ostream>

#include "checks/InstrTable.h"
#include "machine/Comet2.h"
#include "machine/MachineText.h"
#include "machine/OsSvc.h"
#include "machine/Run3.h"
#include "platform/Console.h"
#include "shell/TimeVcl/TimeVcl.h"
#include "store/BasicData.h"
#include "store/MsgKit.h"
#include "store/TextHelpers.h"

namespace {

using msg::Fill;
using mtext::Dec;
using mtext::Hex;
using mtext::Hex4;
using namespace opcode;

// Indexes the [engine] row of the message tables, so each engine family picks its own wording for
// the same stop.
enum RunEngine { kNW = 0, kNA = 1, kNH = 2 };

// ---- message tables: [language] or [engine][language]; 0 Japanese, 1 English ----

const char* const kStartText[2] = {
    "\n演算実行 開始、しばらくお待ちください。\nCOMET2 実行中 ",
    "The comet2 starts running, please wait for a moment ...,\n",
};

const char* const kEndText[2] = {
    "--> 終了\n",
    "and it has come to an end of the program\nin ",
};

// Follows the run time text.
const char* const kRunTimeTail[2] = {" 実行時間 ", ". "};

// PR above the limit. %1 H4(PR), %2 D(PR). The numbers in the texts are not the
// limits tested; they are what the learner has always been shown.
const char* const kPrLimitMsg[3][2] = {
    {
        "実行時エラー：実行途中停止！\n"
        "プログラムレジスター(PR)が この COMET2 シミレーター の "
        "最大メモリー 64700 番地を超えました。 "
        "さらに、最大アドレスを超えてメモリにアクセスしようとしたので"
        "実行を中止しました。  "
        "本来の COMET2 では もちろん "
        "PR = 65535 までアクセス可能ですが、Plenkor では制限を設けています。"
        "プログラムを工夫修正してご利用ください。 "
        "PR = #%1 = %2（十進数）番地 Run. "
        "おそらく、プログラムの定義域を飛び出して、メモリ後半にある "
        "NOP=#0000 の連続部分が実行されたものと考えられます。",
        "Runtime Error: The comet2 is terminated！\n"
        "Because the Program Register(PR) has exceeded the maximum memory address "
        "of 64500. "
        "Your program cannnot access any address over there. "
        "It might haved executed a lot of opcodes in vain "
        "in the higher address area. "
        "The comet2 has 65536 words in memory in truth. "
        "But this simulator has only 64000 memories for the sake of simplicity. "
        "PR = #%1 = %2(dec) \n",
    },
    {
        "--> 中止！\n"
        "プログラムレジスター(PR)が この COMET2 シミレーター の "
        "最大メモリー 64700 番地を超えました。 "
        "そして、最大メモリーを超えてアクセスしようとしたので"
        "実行を中止しました。  "
        "本来の COMET2 では もちろん "
        "PR = 65535 までアクセス可能ですが、Plenkor では。"
        "プログラムを工夫修正してご利用ください。 "
        "PR = #%1 = %2（十進数）番地 Run. "
        "おそらく、プログラムの定義域を飛び出して、メモリ後半にある "
        "NOP=#0000 の連続部分が実行されたものと考えられます。",
        "--> The comet2 is terminated！\n"
        "Because the Program Register(PR) has exceeded the maximum memory address "
        "of 64500. "
        "Your program cannnot access any address over there. "
        "It might haved executed a lot of opcodes in vain "
        "in the higher address parts. "
        "The comet2 has 65536 words in memory in truth. "
        "But this simulator has only 64000 memories for the sake of simplicity. "
        "PR = #%1 = %2(dec) ",
    },
    {
        "--> 中止！\n"
        "プログラムレジスター(PR)が この COMET2 シミレーター の "
        "最大メモリー 3200 番地を超えました。 "
        "そして、最大メモリーを超えてアクセスしようとしたので"
        "実行を中止しました。本来の COMET2 では もちろん "
        "PR = 65535 までアクセス可能ですが、Plenkor では。"
        "プログラムを工夫修正してご利用ください。 "
        "PR = #%1 = %2（十進数）番地 Run. "
        "おそらく、プログラムの定義域を飛び出して、メモリ後半にある "
        "NOP=#0000 の連続部分が実行されたものと考えられます。",
        "--> The comet2 is terminated！\n"
        "Because the Program Register(PR) has exceeded the maximum memory address "
        "of 3200. "
        "It might haved executed a lot of opcodes in vain "
        "in the higher address parts. "
        "Your program cannnot access any address over there. "
        "The comet2 has 65536 words in memory in truth, "
        "But this simulator has only 3200 memories for the sake of simplicity. "
        "PR = #%1 = %2(dec). ",
    },
};

// A register above GR7. %1 H4(word), %2 H4(PR), %3 D(PR).
const char* const kRegisterMsgNW[2] = {
    "実行時エラー：実行途中停止\n"
    "機械語命令が GR0-GR7 以外のレジスターを指定している。 "
    "あるいは、機械語命令が実行中に変更された。 "
    "命令コード #%1 を実行しようとしたのでCOMET2を停止させました。 "
    "Program Register(PR)=#%2= %3 （十進数）番地  ",
    "Runtime Error: The comet2 is terminated! "
    "There is a machine code to specify "
    "a non-general register excluding GR0-GR7. "
    " Or the instruction code has been rewriten "
    "during the execution of the comet2. "
    "The comet2 has been terminated "
    "because an opcode of #%1 is going to be executed. "
    "Program Register(PR)=#%2= %3(Address in Decimal Number).  ",
};
const char* const kRegisterMsgNA[2] = {
    "中止\n"
    "機械語命令が GR0-GR7 以外のレジスターを指定しているかのように読み取れる。 "
    "あるいは、機械語命令がそのように変化している。 "
    "命令コード #%1 を実行しようとしたので実行が中断された。 "
    "Program Register(PR)=#%2= %3 （十進数）番地  ",
    "The comet2 is terminated! "
    "There is a machine code instruction to specify "
    "a non-exisitinggeneral register excluding GR0-GR7. "
    " Or the instruction has been rewriten so "
    "during the execution of the comet2. "
    "The comet2 has been terminated "
    "because an opcode of #%1 is going to be executed. "
    "Program Register(PR)=#%2= %3(Address in Decimal Number).  ",
};
// NA and NH share one column array, so a refused register reads the same under both engines.
const char* const* const kRegisterMsg[3] = {kRegisterMsgNW, kRegisterMsgNA, kRegisterMsgNA};

// A NOP word other than #0000. %1 H4(word), %2 D(PR).
#define NOP_MSG_NW_TAIL                                                      \
  "An unknown error has happened while comet2 is running. "                 \
  "The comet2 is going to "                                                  \
  "execute #%1 at an address of %2 (Dec). "                                  \
  "It is strange. Because NOP machine code is not #%1 but #0000. Please "    \
  "check your source code carefully, "                                       \
  "you will find out this main cause in it.\n\n"
#define NOP_MSG_NA                                                           \
  "An unknown error has happened in Tcomet2::Run(). "                       \
  "NOP should be #0000. But this NOP is "                                    \
  "#%1 at an address of %2 in the comet2.  8DFA436D\n"
#define NOP_MSG_NH                                                           \
  "An unknown error has happened in Tcomet2::Run(). "                       \
  "Because NOP should be #0000, "                                            \
  "but this NOP is "                                                         \
  "#%1 at the address of %2 in the memory of comet2.  8DFA436D"
// The NA and NH rows hold the same English text in both language columns, so the language setting
// makes no difference there.
const char* const kNopMsg[3][2] = {
    {"\n実行時エラー：COMET2 を強制終了させました。\n"
     "ソースコードを見直してください。\n" NOP_MSG_NW_TAIL,
     "\nRuntime Error: Forced Termination of comet2 by OS:\n" NOP_MSG_NW_TAIL},
    {NOP_MSG_NA, NOP_MSG_NA},
    {NOP_MSG_NH, NOP_MSG_NH},
};
#undef NOP_MSG_NW_TAIL
#undef NOP_MSG_NA
#undef NOP_MSG_NH

// An unrecognised operation code. %1 H4(word), %2 H(PR), %3 D(PR).
const char* const kUnknownOpMsgNW[2] = {
    "\n実行時エラー： comet2 を強制終了させました。\n"
    "登録されていない命令コード #%1 を実行しようとしたので実行を中止しました。\n"
    "Program Register(pr)=#%2=dec%3\n"
    " An unknown error has happened in Tcomet2::Run(). ",
    "\nRuntime Error: "
    "The comet2 has been terminated by OS.  "
    "Because a non-registered machine code of "
    "#%1 is going to be executed.  "
    "Program Register(pr)=#%2=dec%3 \n"
    "An unknown error has happened in Tcomet2::Run(). ",
};
const char* const kUnknownOpMsgNA[2] = {
    "登録されていない命令コード #%1 を実行しようとしたので実行を中止しました。\n"
    "Program Register(pr)=#%2=dec%3\n"
    " An unknown error has happened in Tcomet2::Run(). ",
    "The comet2 has been terminated.  "
    "Because a non-registered machine code of "
    "#%1 is going to be executed.  "
    "Program Register(pr)=#%2=dec%3 \n"
    "An unknown error has happened in Tcomet2::Run(). ",
};
const char* const* const kUnknownOpMsg[3] = {kUnknownOpMsgNW, kUnknownOpMsgNA, kUnknownOpMsgNA};

// A read above the limit. A is the instruction's address, a its address word:
// %1 D(A), %2 H4(Mry[A]), %3 D(Mry[A]), %4 D(A+1), %5 H4(Mry[A+1]), %6 D(Mry[A+1]),
// %7 D(a), %8 H4(Mry[a]), %9 D(Mry[a]).
#define READ_MSG_JA_REST                               \
  "PR=%1 番地の Memory[%1]=#%2=%3(dec) と \n"          \
  "PR=%4 番地の Memory[%4]=#%5=%6(dec)\n"              \
  " を実行により発生。 \n"                             \
  "Memory[%7]=#%8=%9(dec). \n"
#define READ_MSG_EN_REST                                \
  "PR=%1 (address), Memory[%1]=#%2=%3(dec) and \n"      \
  "PR=%4 (address), Memory[%4]=#%5=%6(dec) \n"          \
  "Memory[%7]=#%8=%9(dec). \n"
// NW's wording starts with a runtime-error head, NA's with an arrow; NH's is NA's with the limit
// named MaxMemory instead of tMaxMemory.
const char* const kReadLimitMsg[3][2] = {
    {"\n実行時エラー：途中中止：  tMaxMemory を超えてロードしようとしたので"
     "実行を中止しました。 \n" READ_MSG_JA_REST,
     "\nRuntime Error: --> OS: Forced Termination of the comet2.  "
     "The virtual OS has detected that the comet2 "
     "is going to access a memory beyond tMaxMemory. \n" READ_MSG_EN_REST},
    {"-> 中止。  tMaxMemory を超えてロードしようとしたので"
     "実行を中止しました。 \n" READ_MSG_JA_REST,
     "--> OS: Termination of the comet2.  "
     "The virtual OS has detected that the comet2 "
     "is going to access a memory beyond tMaxMemory. \n" READ_MSG_EN_REST},
    {"-> 中止。  MaxMemory を超えてロードしようとしたので"
     "実行を中止しました。 \n" READ_MSG_JA_REST,
     "--> OS: Termination of the comet2.  "
     "The virtual OS has detected that the comet2 "
     "is going to access a memory beyond MaxMemory. \n" READ_MSG_EN_REST},
};
#undef READ_MSG_JA_REST
#undef READ_MSG_EN_REST

// A store at or above the stop bound. %1 H(B), %2 D(B), %3 H4(B); B the
// instruction's address.
const char* const kStoreStopMsgNW[2] = {
    "実行時エラー：　中止\n"
    "#%1 = %2 （10進数）番地の命令の実行時 65000 番地を超えてデータを"
    "ストア（ＳＴ）しようとしました。"
    "これは危険なので暴走をしないように実行を停止させました。\n",
    "Terminated!\n"
    "The COMET2 has 65536 words in memory. \n"
    "When an opcode at #%3 was executed, "
    "a virtual OS in plenkor has detected the comet2 was "
    "going to store a data beyond the maximam address "
    "of 65000. "
    "So the OS has terminated the comet2; "
    " otherwise the comet2 would get out of control. \n",
};
const char* const kStoreStopMsgNH[2] = {
    "実行時エラー：　中止\n"
    "警告： このシミレイターで用意しているメモリは 3465 個だけです。 "
    "  "
    "#%1 = %2 （10進数）番地の命令を実行したときに"
    "3465 番地を超えてデータをストア（ＳＴ）しようとしたので"
    "暴走をしないように実行を停止させました。"
    "本来ＣＯＭＥＴ２は0番地から６５５３５番地までメモリがあります。 "
    "プログラムを工夫してお使いください。 \n",
    "Terminated!\n"
    "Originally the comet2 "
    "has 65536 words in memory. "
    "This simulator have only 3465 words for the sake of simplicity. "
    "When an opcode at #%1 was executed, "
    "a virtual OS in plenkor has detected the comet2 was "
    "going to store a data beyond the maximam address "
    "of 3465. "
    "So the OS has terminated the comet2; "
    " otherwise the comet2 would get out of control. \n",
};

// A store outside the reserved area, once per run. E the address stored to, B the
// instruction's address, M its word, N its execution count, R the reserved size:
// %1 D(R-1), %2 D(E), %3 H4(B), %4 H4(M), %5 D(N), %6 D(R), %7 the ordinal of N.
const char* const kStoreWarnMsgNW[2] = {
    "\n\n 警告： 確保した（comet2の）メモリ領域以外への書き込み！\n"
    "あなたのプログラムが確保したメモリ領域は %1 （10進数）番地までです。\n"
    "これを超えて %2 （10進数）番地にデータがストア（ST）されました。\n"
    "これはあなたが意図したものですか。\n"
    "(Address, Machine Code）=（#%3, #%4）を\n"
    "%5回目に実行した時に発生しました。 \n",
    "\nWarning: Out of Range\n"
    "Your reserved memory is %6 words in size. \n"
    "A data has stored in an address of %2(Dec).\n"
    "The address is out of the reserved area.\n"
    "Is this your intention?  "
    "It has occured when a machine code of \n"
    "(Address, Machine Code)=(#%3, #%4)\n"
    "is done at the %7 execution. \n",
};
// NH: %1 D(maxAdr), %2 D(E), %3 H4(B), %4 H(M).
const char* const kStoreWarnMsgNH[2] = {
    " 警告： あなたが作成したプログラムが確保したメモリ領域は %1 （10進数）番地までです。 "
    "これを超えて %2 （10進数）番地にデータがストア（ＳＴ）されました。 "
    "これはあなたが意図したものですか。 "
    "#%3 番地の機械語命令 #%4 を実行した時に検出しました。 \n",
    "WARNING: Your reserved memory size is %1 words. "
    "A data has stored beyond the reserved area. "
    "The address is %2(dec) in memory. "
    "Is this your intention? "
    "It has occured when a machine code of #%4 at the address of #%3is executed. \n",
};

// ---- engine traits ----

struct LoopNW {
  // NW also clears the execution counts at the start and prints the run time on the wide stream.
  static constexpr RunEngine kEngine = kNW;
  static constexpr int kLimit = kMaxMemory;
  static constexpr bool kZeroCounts = true;
  static constexpr bool kWideRunTime = true;
  static int StoreCheck(Tcomet2& m, int adr, bool& warned) { return st511NW(m, adr, warned); }
};
// Same memory limit and store check as NW, but the counts are not cleared here, and the run time
// goes to the narrow stream.
struct LoopNA {
  static constexpr RunEngine kEngine = kNA;
  static constexpr int kLimit = kMaxMemory;
  static constexpr bool kZeroCounts = false;
  static constexpr bool kWideRunTime = false;
  static int StoreCheck(Tcomet2& m, int adr, bool& warned) { return st511NW(m, adr, warned); }
};
struct LoopNH {
  static constexpr RunEngine kEngine = kNH;
  static constexpr int kLimit = kNhMaxMemory;
  static constexpr bool kZeroCounts = false;
  static constexpr bool kWideRunTime = false;
  static int StoreCheck(Tcomet2& m, int adr, bool& warned) { return st511(m, adr, warned); }
};

// ---- small cores ----

inline int Signed(int v) { return (v & 0x8000) ? (v & 0xFFFF) - 0x10000 : (v & 0xFFFF); }

// Sign comes from bit 15 and zero only from an exact 0, so callers pass a value already masked to
// 16 bits: 0x8000 gives Fsign 1 and Fzero 0.
inline void FlagsFrom(Tcomet2& m, int v) {
  m.Fsign = (v >> 15) & 1;
  m.Fzero = v == 0 ? 1 : 0;
}

// Which register fields an operation uses decides which of them may be refused.
inline bool Refused(int op, int r, int x) {
  // Asked only when bit 3 of r or x is set. A code whose forms take no index, such as POP, is not
  // refused for a large x. For example, w = 0x1080 decodes to r = 8, and LD falls to the default
  // case and is refused.
  switch (op) {
    case kNOP:
    case kRET:
      return false;
    case kJMI:
    case kJNZ:
    case kJZE:
    case kJUMP:
    case kJPL:
    case kJOV:
    case kPUSH:
    case kCALL:
    case kSVC:
      return x > 7;
    case kPOP:
      return r > 7;
    default:
      return r > 7 || x > 7;
  }
}

// Both words are taken as signed, so the exact sum can leave 16 bits. For example, 0x7FFF + 1 =
// 32768 stores 0x8000 with Fovf 1 and Fsign 1.
inline void AddA(Tcomet2& m, int r, int v) {
  const int s = Signed(m.GR[r]) + Signed(v);
  m.GR[r] = s & 0xFFFF;
  m.Fovf = (s < -32768 || s > 32767) ? 1 : 0;
  FlagsFrom(m, m.GR[r]);
}
inline void SubA(Tcomet2& m, int r, int v) {
  const int s = Signed(m.GR[r]) - Signed(v);
  m.GR[r] = s & 0xFFFF;
  m.Fovf = (s < -32768 || s > 32767) ? 1 : 0;
  FlagsFrom(m, m.GR[r]);
}
// Unsigned sum; carry out of bit 15 is the overflow: 0xFFFF + 1 = 0x10000 stores 0 with Fovf 1 and
// Fzero 1.
inline void AddL(Tcomet2& m, int r, int v) {
  const int s = (m.GR[r] & 0xFFFF) + (v & 0xFFFF);
  m.GR[r] = s & 0xFFFF;
  m.Fovf = s > 0xFFFF ? 1 : 0;
  FlagsFrom(m, m.GR[r]);
}
// A borrow, meaning the first word was smaller, sets overflow: 0 - 1 = -1 stores 0xFFFF with Fovf
// 1.
inline void SubL(Tcomet2& m, int r, int v) {
  const int s = (m.GR[r] & 0xFFFF) - (v & 0xFFFF);
  m.GR[r] = s & 0xFFFF;
  m.Fovf = s < 0 ? 1 : 0;
  FlagsFrom(m, m.GR[r]);
}
// AND, OR and XOR results clear overflow and set sign and zero from the new word.
inline void Logic(Tcomet2& m, int r, int v) {
  m.GR[r] = v & 0xFFFF;
  m.Fovf = 0;
  FlagsFrom(m, m.GR[r]);
}
// The flags follow the sign of the exact difference, not bit 15. For example, CPA of 0x8000 with 1
// gives -32769 and Fsign 1, while CPL of the same words gives 32767 and Fsign 0.
inline void Compare(Tcomet2& m, int d) {
  m.Fovf = 0;
  m.Fsign = d < 0 ? 1 : 0;
  m.Fzero = d == 0 ? 1 : 0;
}

// The trait picks the wide or narrow console for the time text; the tail and the flush always use
// the narrow one.
template <class T>
void SayRunTime(int lang) {
  if constexpr (T::kWideRunTime) {
    plat::ConW() << DetTimeDiff_GeneralW("RunTime");
  } else {
    plat::ConA() << DetTimeDiff_GeneralA("RunTime");
  }
  plat::ConA() << kRunTimeTail[lang];
  plat::ConFlush();
}

// The loop's own code is the same from build to build, but where its branches fall
// within the cache lines is not: a start at a cache line keeps them where the loop is
// fastest, whatever code comes before it.
template <class T>
__attribute__((aligned(64))) int RunLoop(Tcomet2& m) {
  constexpr int E = T::kEngine;
  const int lang = msg::Col(m.LangFlag);
  std::ostream& con = plat::ConA();
  con << kStartText[lang];
  plat::ConFlush();  // a long run should not hide that it started

  // Every run starts at address 0, whatever PR held before.
  m.EffAdr = 0;
  m.PR = 0;
  // Only NW clears the counts of the first kMaxMemory cells and their maximum; under NA and NH
  // this loop leaves them as they were.
  if constexpr (T::kZeroCounts) {
    std::fill(m.ExeKazu.begin(), m.ExeKazu.begin() + kMaxMemory, 0);
    m.MaxExeKazu = 0;
  }
  // Passed by reference to every store check, so the out-of-area warning appears at most once per
  // run.
  bool warned = false;
  SetRunStartTime();

  int32_t* const mry = m.Mry.data();
  int32_t* const gr = m.GR;

  for (;;) {
    // A negative PR casts to a large unsigned value, so both PR below 0 and PR above 0xFFFF stop
    // here without a message, through the normal end.
    if (static_cast<uint32_t>(m.PR) > 0xFFFFu) goto normal_end;
    if (m.PR > T::kLimit) {
      con << Fill(kPrLimitMsg[E][lang], {Hex4(m.PR), Dec(m.PR)});
      goto normal_end;
    }
    {
      // `at` is at most the limit, so `at + 1` and every 16-bit address lie in memory.
      const int at = m.PR;
      // Decoding w = 0x1234 gives op 0x1200, r = 3 and x = 4.
      const int w = mry[at] & 0xFFFF;
      const int r = (w >> 4) & 0xF;
      const int x = w & 0xF;
      const int op = w & 0xFF00;
      // 0x88 tests the high bit of both register fields, so Refused is consulted only when r or x
      // is 8 or more.
      if ((w & 0x88) != 0 && Refused(op, r, x)) {
        con << Fill(kRegisterMsg[E][lang], {Hex4(w), Hex4(at), Dec(at)});
        goto normal_end;
      }
      // Counted once the register check has passed, so a word that is refused is never counted,
      // but one that then stops the run as an unknown code or a bad NOP is.
      ++m.ExeKazu[at];

      // Two-word forms: PR moves to the address word first, as the messages that
      // name PR - 1 as the instruction's address expect.
      auto ea = [&]() -> int {
        // After this PR points at the address word, and each two-word case adds 1 more to reach at
        // + 2. With x = 0 no register is added. The indexed sum wraps: adr 0xFFFF plus GR = 2
        // gives 1.
        m.PR = at + 1;
        const int adr = mry[at + 1] & 0xFFFF;
        const int e = x == 0 ? adr : (adr + (gr[x] & 0xFFFF)) & 0xFFFF;
        m.EffAdr = e;
        return e;
      };

      switch (op) {
        case kNOP:
          // Only the all-zero word runs as NOP; any other word with a zero high byte stops the
          // run.
          if (w != 0) {
            con << Fill(kNopMsg[E][lang], {Hex4(w), Dec(at)});
            goto normal_end;
          }
          m.PR = at + 1;
          continue;
        case kLD: {  // LD r,adr,x
          const int e = ea();
          // e is a 16-bit value, so a read above the limit goes to the read-limit report rather
          // than out of memory.
          if (e > T::kLimit) goto read_limit;
          gr[r] = mry[e] & 0xFFFF;
          m.Fovf = 0;
          FlagsFrom(m, gr[r]);
          m.PR += 1;
          continue;
        }
        case kST: {  // ST r,adr,x
          // Checked with or without an index register: a constant address past
          // the limit is no safer than an indexed one.
          const int e = ea();
          // A warning alone still lets the store happen; only kStoreRefused stops the run before
          // memory changes.
          if (T::StoreCheck(m, e, warned) == kStoreRefused) goto normal_end;
          mry[e] = gr[r] & 0xFFFF;
          m.PR += 1;
          continue;
        }
        case kLAD:  // LAD
          // Loads the effective address itself and leaves the flags unchanged.
          gr[r] = ea();
          m.PR += 1;
          continue;
        // One-word form: PR moves straight to at + 1, and ea is not called, so EffAdr keeps its
        // last value.
        case kLDrr:  // LD r1,r2
          gr[r] = gr[x] & 0xFFFF;
          m.Fovf = 0;
          FlagsFrom(m, gr[r]);
          m.PR = at + 1;
          continue;

// Two-word forms that read memory: the limit check comes before the read, and the operand is
// masked to 16 bits before the action sees it as v.
#define MEMORY_FORM(code, action)                \
  case code: {                                   \
    const int e = ea();                          \
    if (e > T::kLimit) goto read_limit;          \
    const int v = mry[e] & 0xFFFF;               \
    action;                                      \
    m.PR += 1;                                   \
    continue;                                    \
  }
// One-word forms: the operand is GR[x], and PR moves to at + 1.
#define REGISTER_FORM(code, action) \
  case code: {                      \
    const int v = gr[x] & 0xFFFF;   \
    action;                         \
    m.PR = at + 1;                  \
    continue;                       \
  }
          MEMORY_FORM(kADDA, AddA(m, r, v))
          MEMORY_FORM(kSUBA, SubA(m, r, v))
          MEMORY_FORM(kADDL, AddL(m, r, v))
          MEMORY_FORM(kSUBL, SubL(m, r, v))
          REGISTER_FORM(kADDArr, AddA(m, r, v))
          REGISTER_FORM(kSUBArr, SubA(m, r, v))
          REGISTER_FORM(kADDLrr, AddL(m, r, v))
          REGISTER_FORM(kSUBLrr, SubL(m, r, v))
          MEMORY_FORM(kAND, Logic(m, r, gr[r] & v))
          MEMORY_FORM(kOR, Logic(m, r, gr[r] | v))
          MEMORY_FORM(kXOR, Logic(m, r, gr[r] ^ v))
          REGISTER_FORM(kANDrr, Logic(m, r, gr[r] & v))
          REGISTER_FORM(kORrr, Logic(m, r, gr[r] | v))
          REGISTER_FORM(kXORrr, Logic(m, r, gr[r] ^ v))
          MEMORY_FORM(kCPA, Compare(m, Signed(gr[r]) - Signed(v)))
          MEMORY_FORM(kCPL, Compare(m, (gr[r] & 0xFFFF) - v))
          REGISTER_FORM(kCPArr, Compare(m, Signed(gr[r]) - Signed(v)))
          REGISTER_FORM(kCPLrr, Compare(m, (gr[r] & 0xFFFF) - v))
#undef MEMORY_FORM
#undef REGISTER_FORM

        case kSLA:
          // ea is called for its side effects: PR moves to the address word, and EffAdr receives
          // the shift count that the shift routine reads. The routine's ShiftOut then moves PR
          // past the address word.
          ea();
          sla550(m, r);
          continue;
        case kSRA:
          ea();
          sra551(m, r);
          continue;
        case kSLL:
          ea();
          sll652(m, r);
          continue;
        case kSRL:
          ea();
          srl653(m, r);
          continue;

// A taken jump goes to the effective address; otherwise PR passes the address word to at + 2.
#define JUMP(code, cond)           \
  case code: {                     \
    const int e = ea();            \
    if (cond) {                    \
      m.PR = e;                    \
    } else {                       \
      m.PR += 1;                   \
    }                              \
    continue;                      \
  }
          JUMP(kJMI, m.Fsign == 1)
          JUMP(kJNZ, m.Fzero == 0)
          JUMP(kJZE, m.Fzero == 1)
          JUMP(kJUMP, true)
          JUMP(kJPL, m.Fsign == 0 && m.Fzero == 0)
          JUMP(kJOV, m.Fovf == 1)
#undef JUMP

        case kPUSH:  // PUSH
          // The result of ea is not used here; it moves PR to the address word and sets EffAdr
          // before PushStack runs.
          ea();
          if (PushStack(m) == kStackFull) goto normal_end;
          m.PR += 1;
          continue;
        // One-word form. A failed pop ends the run without touching GR[r].
        case kPOP: {  // POP
          int32_t word = 0;
          if (!PopSlot(m, word)) goto normal_end;
          gr[r] = word;
          m.PR = at + 1;
          continue;
        }
        // The stack grows downward: SP is lowered first, and slot k = kStackTop - SP holds the
        // return address at + 2, masked to 16 bits. CallDepth counts the open calls for RET.
        case kCALL: {  // CALL
          const int e = ea();
          m.CallDepth += 1;
          m.SP -= 1;
          // Any k outside 0 to kStackDepth reports an overflow and stops the run before StackArea
          // is written.
          const int k = kStackTop - m.SP;
          if (k < 0 || k > kStackDepth) {
            SayStackOverflow(m);
            goto normal_end;
          }
          m.StackArea[static_cast<size_t>(k)] = (at + 2) & 0xFFFF;
          m.PR = e;
          continue;
        }
        case kRET:  // RET
          // A RET with no open CALL is the program's return to the operating system and ends the
          // run.
          if (m.CallDepth == 0) goto normal_end;  // back to the operating system
          m.CallDepth -= 1;
          // PR is not changed in this case, so the next fetch uses whatever PR ret581 leaves.
          if (m.ret581() == kStackEmpty) goto normal_end;
          continue;
        case kEXIT:  // EXIT
          goto normal_end;
        case kSVC: {  // SVC
          const int e = ea();
          // The effective address is the service number; a service that reports kSvcEndsRun ends
          // the run through the normal end.
          if (OsSvc(m, e) == kSvcEndsRun) goto normal_end;
          m.PR += 1;
          continue;
        }
        default:
          // The only exit that returns 1: it skips the end time, the end text and the run time.
          con << Fill(kUnknownOpMsg[E][lang], {Hex4(w), Hex(static_cast<unsigned>(at)), Dec(at)});
          plat::ConFlush();
          return 1;
      }
    }
  }

// Every stop other than an unknown code comes here, including register, NOP, PR-limit, store and
// stack stops, and each returns 0.
normal_end:
  SetRunEndTime();
  con << kEndText[lang];
  SayRunTime<T>(lang);
  return 0;

// Reached only from two-word reads after ea, so PR = at + 1 and A is the instruction's address. a
// is the raw address word, not the indexed effective address, and being 16-bit it lies in memory.
read_limit:
  SetRunEndTime();
  {
    const int A = m.PR - 1;
    const int a = mry[A + 1] & 0xFFFF;
    const int wA = mry[A] & 0xFFFF;
    const int wA1 = mry[A + 1] & 0xFFFF;
    const int wa = mry[a] & 0xFFFF;
    con << Fill(kReadLimitMsg[E][lang], {Dec(A), Hex4(wA), Dec(wA), Dec(A + 1), Hex4(wA1), Dec(wA1), Dec(a),
                                         Hex4(wa), Dec(wa)});
  }
  SayRunTime<T>(lang);
  return 0;
}

// Shift count and value of a shift instruction.
struct ShiftIn {
  // Operand: the register word, masked to 16 bits.
  unsigned v;
  // Count: the whole 16-bit effective address, not only its low bits, so counts such as 20 or
  // 0x8000 are possible.
  unsigned n;
};
// Fails only for a register outside GR0 to GR7, which the loop's register check has already
// stopped.
inline bool ShiftArgs(const Tcomet2& m, int r, ShiftIn& s) {
  if (r < 0 || r > 7) return false;
  s.v = static_cast<unsigned>(m.GR[r]) & 0xFFFFu;
  s.n = static_cast<unsigned>(m.EffAdr) & 0xFFFFu;
  return true;
}
// Zero is set from the result. The PR step completes the move past the address word that ea began.
inline void ShiftOut(Tcomet2& m, int r, unsigned result, int of, int sf) {
  m.GR[r] = static_cast<int32_t>(result & 0xFFFFu);
  m.Fovf = of;
  m.Fsign = sf;
  m.Fzero = (result & 0xFFFFu) == 0 ? 1 : 0;
  m.PR += 1;
}

}  // namespace

// NW and NA differ only in traits; Run3 itself runs the NH engine.
int Run3NW(Tcomet2& m) { return RunLoop<LoopNW>(m); }
int Run3NA(Tcomet2& m) { return RunLoop<LoopNA>(m); }
int Run3(Tcomet2& m) { return RunLoop<LoopNH>(m); }

// Bit 15 stays, and bits 0 to 14 shift. The count is capped at 16, which leaves only the sign.
// Overflow is the last bit shifted out of bit 14, bit 15 - n. For example, v = 0x4001 and n = 1
// give 0x0002 with Fovf 1. Fsign keeps the old bit 15.
int sla550(Tcomet2& m, int r) {
  ShiftIn s{};
  if (!ShiftArgs(m, r, s)) return 0;
  const unsigned c = s.n >= 16 ? 16 : s.n;
  const unsigned result = ((s.v << c) & 0x7FFFu) | (s.v & 0x8000u);
  const int of = (s.n == 0 || s.n >= 16) ? 0 : static_cast<int>((s.v >> (15 - s.n)) & 1u);
  ShiftOut(m, r, result, of, static_cast<int>(s.v >> 15));
  return 0;
}

// Shifts a signed int, so copies of the sign bit fill from the left. Overflow is bit n - 1, or the
// sign bit when n ≥ 16. For example, v = 0x8003 and n = 1 give 0xC001 with Fovf 1.
int sra551(Tcomet2& m, int r) {
  ShiftIn s{};
  if (!ShiftArgs(m, r, s)) return 0;
  const unsigned c = s.n >= 16 ? 16 : s.n;
  const int sv = Signed(static_cast<int>(s.v));
  const unsigned result = static_cast<unsigned>(sv >> c) & 0xFFFFu;
  int of = 0;
  if (s.n >= 16) {
    of = static_cast<int>(s.v >> 15);
  } else if (s.n > 0) {
    of = static_cast<int>((s.v >> (s.n - 1)) & 1u);
  }
  ShiftOut(m, r, result, of, static_cast<int>(s.v >> 15));
  return 0;
}

// A count of 16 still clears the word but keeps bit 0 as overflow. From 17 on, both result and
// overflow are 0. For example, v = 0x8001 and n = 1 give 0x0002 with Fovf 1 and Fsign 0.
int sll652(Tcomet2& m, int r) {
  ShiftIn s{};
  if (!ShiftArgs(m, r, s)) return 0;
  const bool all = s.n >= 17;
  const unsigned result = all ? 0u : (s.v << s.n) & 0xFFFFu;
  const int of = (s.n == 0 || all) ? 0 : static_cast<int>((s.v >> (16 - s.n)) & 1u);
  ShiftOut(m, r, result, of, all ? 0 : static_cast<int>(result >> 15));
  return 0;
}

// Zero bits fill from the left. A count of 16 gives 0 with overflow from bit 15; 17 and more give
// 0 with no overflow. For example, v = 0x0003 and n = 1 give 0x0001 with Fovf 1.
int srl653(Tcomet2& m, int r) {
  ShiftIn s{};
  if (!ShiftArgs(m, r, s)) return 0;
  const bool all = s.n >= 17;
  const unsigned result = all ? 0u : s.v >> s.n;
  const int of = (s.n == 0 || all) ? 0 : static_cast<int>((s.v >> (s.n - 1)) & 1u);
  ShiftOut(m, r, result, of, all ? 0 : static_cast<int>(result >> 15));
  return 0;
}

// PR - 1 is the instruction's address, since ea left PR on the address word. At or above
// kMaxMemory the store is refused. Below that, the first store at or past the reserved size only
// warns, and the store still goes ahead.
int st511NW(Tcomet2& m, int adr, bool& warned) {
  const int lang = msg::Col(m.LangFlag);
  const int at = m.PR - 1;
  if (adr >= kMaxMemory) {
    plat::ConA() << Fill(kStoreStopMsgNW[lang], {Hex(static_cast<unsigned>(at)), Dec(at), Hex4(at)});
    return kStoreRefused;
  }
  const int reserved = BasicDataP->GetRsvMemKazu();
  if (adr >= reserved && !warned) {
    warned = true;
    const int word = m.Mry[static_cast<size_t>(at) & 0xFFFF] & 0xFFFF;
    const int64_t count = m.ExeKazu[static_cast<size_t>(at) & 0xFFFF];
    plat::ConA() << Fill(kStoreWarnMsgNW[lang], {Dec(reserved - 1), Dec(adr), Hex4(at), Hex4(word), Dec(count),
                                                 Dec(reserved), GetOrdinalStrA(count)});
  }
  return 0;
}

// Refuses stores at or above kNhMaxMemory. The first store at or past m.maxAdr warns once, then
// raises m.maxAdr to that address; the store proceeds.
int st511(Tcomet2& m, int adr, bool& warned) {
  const int lang = msg::Col(m.LangFlag);
  const int at = m.PR - 1;
  if (adr >= kNhMaxMemory) {
    plat::ConA() << Fill(kStoreStopMsgNH[lang], {Hex(static_cast<unsigned>(at)), Dec(at)});
    return kStoreRefused;
  }
  if (adr >= m.maxAdr && !warned) {
    warned = true;
    const int word = m.Mry[static_cast<size_t>(at) & 0xFFFF] & 0xFFFF;
    plat::ConA() << Fill(kStoreWarnMsgNH[lang],
                         {Dec(m.maxAdr), Dec(adr), Hex4(at), Hex(static_cast<unsigned>(word))});
    m.maxAdr = adr;
  }
  return 0;
}
