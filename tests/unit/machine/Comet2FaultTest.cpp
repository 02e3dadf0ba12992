// Run-time faults: each message exactly, per loop and language, and the way the
// run ends after it.
#include <functional>
#include <vector>

#include "MachineTestKit.h"

namespace {

using mtest::kLoops;
using mtest::Loop;
using mtest::Place;
using mtest::U;

// How the expected output continues after the fault text. kNormally appends the end text and then
// the time text. kWithRunTimeOnly appends only the time text. kAtOnce appends neither, and the
// loop must return 1 instead of 0.
enum class Ends { kNormally, kWithRunTimeOnly, kAtOnce };

// One row of the fault table. setup runs after the test body has reset the machine and given it a
// reserved area of 0x100 words. text is picked by loop.engine and then by LangFlag (0 Japanese, 1
// English), and check, when not null, inspects the machine after the run.
struct FaultCase {
  const char* name;
  std::function<void(Tcomet2&)> setup;  // the faulty word stands at #001A, reached by a JUMP
  const char* text[3][2];               // [engine][language]
  Ends ends;
  // May be nullptr; the test then skips it.
  std::function<void(const Tcomet2&)> check;
};

// 0x1A is 26 in decimal, which is why the messages quote the address as #1A, #001A or 26.
constexpr int kAt = 0x1A;

// Writes JUMP (0x6400) and its address word kAt at addresses 0 and 1. The run starts at address 0,
// so it goes straight to the faulty word and does not execute addresses 2 to 25 on the way.
void JumpToFault(Tcomet2& m) { Place(m, 0, {0x6400, kAt}); }

// Texts that all engines share.
#define SAME3(ja, en) \
  {                   \
    {ja, en}, {ja, en}, { ja, en }  \
  }

// Shared by the PUSH and CALL rows and by every engine through SAME3. The 500 matches the setup SP
// of 0xFE0B, since 0xFFFF - 0xFE0B = 0x1F4 = 500 words already on the stack.
const char* const kPushOverflowJa =
    "スタックエリア（このシミレイターでは "
    "500"
    " 個）をこえて"
    "スタックしようとしたので実行を中止しました。"
    "#1A=Dec26番地の実行で発生。";
// The literals join into one string that is compared exactly, so every space, including the
// trailing one, is part of the expected output.
const char* const kPushOverflowEn =
    "The virtual OS has terminated the comet2. "
    "Because the comet2 was going to save a data "
    "into an inappropriate memory area "
    "beyond the so-called stack area. "
    "It has happened when an opcode at address "
    "of #1A is executed. "
    "The stack area is allocated between "
    "#FFFF and (#FFFF(hex)-500(dec)) in memory. ";

// Texts that the NW and NA loops share.
const char* const kStoreStopJa =
    "実行時エラー：　中止"
    "\n"
    "#1A = 26 （10進数）番地の命令の実行時 "
    "65000"
    " 番地を超えてデータを"
    "ストア（ＳＴ）しようとしました。"
    "これは危険なので暴走をしないように実行を停止させました。"
    "\n";
// Used by engines 0 and 1 only. Engine 2 has its own text, which names 3465 words instead of
// 65000.
const char* const kStoreStopEn =
    "Terminated!"
    "\n"
    "The COMET2 has 65536 words in memory. "
    "\n"
    "When an opcode at "
    "#001A was executed, "
    "a virtual OS in plenkor has detected the comet2 was "
    "going to store a data beyond the maximam address "
    "of "
    "65000"
    ". "
    "So the OS has terminated the comet2; "
    " otherwise the comet2 would get out of control. "
    "\n";
// The third execution it names is the third pass of the store loop set up in the reserved-area
// row, the pass that writes address 64.
const char* const kReservedWarningJa =
    "\n\n 警告： 確保した（comet2の）メモリ領域以外への書き込み！\n"
    "あなたのプログラムが確保したメモリ領域は 63 （10進数）番地までです。\n"
    "これを超えて 64 （10進数）番地にデータがストア（ST）されました。\n"
    "これはあなたが意図したものですか。"
    "\n"
    "(Address, Machine Code）=（#001A, #1112）を\n"
    "3回目に"
    "実行した時に発生しました。 "
    "\n";
// Paired with the Japanese text for engines 0 and 1. Its first line is the header that the second
// test searches for.
const char* const kReservedWarningEn =
    "\n"
    "Warning: Out of Range"
    "\n"
    "Your reserved memory is 64 words in size. "
    "\n"
    "A data has stored in an address of 64(Dec)."
    "\n"
    "The address is out of the reserved area."
    "\n"
    "Is this your intention?  "
    "It has occured when a machine code of \n"
    "(Address, Machine Code)=(#001A, #1112)\n"
    "is done at the 3rd execution. "
    "\n";
// The same text serves both languages and all engines, so the RET and POP rows expect identical
// output whatever LangFlag holds.
const char* const kPopPastBottom =
    "SP=#10000 "
    "An unknown error has happened "
    "in Tcomet2::ret581(), ret681. ";

// A function-local static, built once on first call; every loop and language iteration then reuses
// the same lambdas and strings by const reference.
const std::vector<FaultCase>& Cases() {
  static const std::vector<FaultCase> cases = {
      {"PR above the limit",
       [](Tcomet2& m) { Place(m, 0, {0x6400, 0xFDE9}); },
       {{"実行時エラー：実行途中停止！\n"
         "プログラムレジスター(PR)が この COMET2 シミレーター の "
         "最大メモリー "
         "64700"
         " 番地を超えました。 "
         "さらに、最大アドレスを超えてメモリにアクセスしようとしたので"
         "実行を中止しました。  "
         "本来の COMET2 では もちろん "
         "PR = 65535 までアクセス可能ですが、Plenkor では制限を設けています。"
         "プログラムを工夫修正してご利用ください。 "
         "PR = #"
         "FDE9"
         " = "
         "65001"
         "（十進数）番地 Run. "
         "おそらく、プログラムの定義域を飛び出して、メモリ後半にある "
         "NOP=#0000 の連続部分が実行されたものと考えられます。",
         "Runtime Error: The comet2 is terminated！\n"
         "Because the Program Register(PR) has exceeded the maximum memory address "
         "of "
         "64500"
         ". "
         "Your program cannnot access any address over there. "
         "It might haved executed a lot of opcodes in vain "
         "in the higher address area. "
         "The comet2 has 65536 words in memory in truth. "
         "But this simulator has only "
         "64000"
         " memories for the sake of simplicity. "
         "PR = #FDE9 = 65001(dec) \n"},
        {"--> 中止！\n"
         "プログラムレジスター(PR)が この COMET2 シミレーター の "
         "最大メモリー "
         "64700"
         " 番地を超えました。 "
         "そして、最大メモリーを超えてアクセスしようとしたので"
         "実行を中止しました。  "
         "本来の COMET2 では もちろん "
         "PR = 65535 までアクセス可能ですが、Plenkor では。"
         "プログラムを工夫修正してご利用ください。 "
         "PR = #FDE9 = 65001（十進数）番地 Run. "
         "おそらく、プログラムの定義域を飛び出して、メモリ後半にある "
         "NOP=#0000 の連続部分が実行されたものと考えられます。",
         "--> The comet2 is terminated！\n"
         "Because the Program Register(PR) has exceeded the maximum memory address "
         "of "
         "64500"
         ". "
         "Your program cannnot access any address over there. "
         "It might haved executed a lot of opcodes in vain "
         "in the higher address parts. "
         "The comet2 has 65536 words in memory in truth. "
         "But this simulator has only "
         "64000"
         " memories "
         "for the sake of simplicity. "
         "PR = #FDE9 = 65001(dec) "},
        {"--> 中止！\n"
         "プログラムレジスター(PR)が この COMET2 シミレーター の "
         "最大メモリー "
         "3200"
         " 番地を超えました。 "
         "そして、最大メモリーを超えてアクセスしようとしたので"
         "実行を中止しました。本来の COMET2 では もちろん "
         "PR = 65535 までアクセス可能ですが、Plenkor では。"
         "プログラムを工夫修正してご利用ください。 "
         "PR = #FDE9 = 65001（十進数）番地 Run. "
         "おそらく、プログラムの定義域を飛び出して、メモリ後半にある "
         "NOP=#0000 の連続部分が実行されたものと考えられます。",
         "--> The comet2 is terminated！\n"
         "Because the Program Register(PR) has exceeded the maximum memory address "
         "of "
         "3200"
         ". "
         "It might haved executed a lot of opcodes in vain "
         "in the higher address parts. "
         "Your program cannnot access any address over there. "
         "The comet2 has 65536 words in memory in truth, "
         "But this simulator has only "
         "3200"
         " memories "
         "for the sake of simplicity. "
         "PR = #FDE9 = 65001(dec). "}},
       Ends::kNormally,
       nullptr},

      {"register above GR7",
       [](Tcomet2& m) {
         // The faulty word is reached through the jump placed at address 0.
         JumpToFault(m);
         // 0x1280 is LAD with an r field of 8, beyond GR7. The check that follows expects
         // ExeKazu[kAt] to stay 0, so a refused word is not counted as executed.
         Place(m, kAt, {0x1280, 0x0000});
       },
       {{"実行時エラー：実行途中停止"
         "\n"
         "機械語命令が GR0-GR7 以外のレジスターを指定している。 "
         "あるいは、機械語命令が実行中に変更された。 "
         "命令コード #1280 を実行しようとしたのでCOMET2を停止させました。 "
         "Program Register(PR)=#001A= 26 （十進数）番地  ",
         "Runtime Error: The comet2 is terminated! "
         "There is a machine code to specify "
         "a non-general register excluding GR0-GR7. "
         " Or the instruction code has been rewriten "
         "during the execution of the comet2. "
         "The comet2 has been terminated "
         "because an opcode of #1280 is going to be executed. "
         "Program Register(PR)=#001A= 26(Address in Decimal Number).  "},
        {"中止"
         "\n"
         "機械語命令が GR0-GR7 以外のレジスターを指定しているかのように読み取れる。 "
         "あるいは、機械語命令がそのように変化している。 "
         "命令コード #1280 を実行しようとしたので実行が中断された。 "
         "Program Register(PR)=#001A= 26 （十進数）番地  ",
         "The comet2 is terminated! "
         "There is a machine code instruction to specify "
         "a non-exisitinggeneral register excluding GR0-GR7. "
         " Or the instruction has been rewriten so "
         "during the execution of the comet2. "
         "The comet2 has been terminated "
         "because an opcode of #1280 is going to be executed. "
         "Program Register(PR)=#001A= 26(Address in Decimal Number).  "},
        {"中止"
         "\n"
         "機械語命令が GR0-GR7 以外のレジスターを指定しているかのように読み取れる。 "
         "あるいは、機械語命令がそのように変化している。 "
         "命令コード #1280 を実行しようとしたので実行が中断された。 "
         "Program Register(PR)=#001A= 26 （十進数）番地  ",
         "The comet2 is terminated! "
         "There is a machine code instruction to specify "
         "a non-exisitinggeneral register excluding GR0-GR7. "
         " Or the instruction has been rewriten so "
         "during the execution of the comet2. "
         "The comet2 has been terminated "
         "because an opcode of #1280 is going to be executed. "
         "Program Register(PR)=#001A= 26(Address in Decimal Number).  "}},
       Ends::kNormally,
       [](const Tcomet2& m) { EXPECT_EQ(m.ExeKazu[kAt], 0); }},

      {"NOP other than #0000",
       [](Tcomet2& m) {
         JumpToFault(m);
         // The operation byte is 0x00 but the low byte is 0xA5, not zero. The run stops with the
         // bad-NOP message instead of carrying on as NOP #0000 would.
         Place(m, kAt, {0x00A5});
       },
       {{"\n実行時エラー：COMET2 を強制終了させました。"
         "\n"
         "ソースコードを見直してください。"
         "\n"
         "An unknown error has happened while comet2 is running. "
         "The comet2 is going to "
         "execute #00A5 at an address of 26 (Dec). "
         "It is strange. Because NOP machine code is not #00A5 but #0000. Please check your source code carefully, "
         "you will find out this main cause in it.\n"
         "\n",
         "\nRuntime Error: Forced Termination of comet2 by OS:"
         "\n"
         "An unknown error has happened while comet2 is running. "
         "The comet2 is going to "
         "execute #00A5 at an address of 26 (Dec). "
         "It is strange. Because NOP machine code is not #00A5 but #0000. Please check your source code carefully, "
         "you will find out this main cause in it.\n"
         "\n"},
        {"An unknown error has happened in Tcomet2::Run(). "
         "NOP should be #0000. But this NOP is "
         "#00A5 at an address of 26 in the comet2.  8DFA436D\n",
         "An unknown error has happened in Tcomet2::Run(). "
         "NOP should be #0000. But this NOP is "
         "#00A5 at an address of 26 in the comet2.  8DFA436D\n"},
        {"An unknown error has happened in Tcomet2::Run(). "
         "Because NOP should be #0000, "
         "but this NOP is "
         "#00A5 at the address of 26 in the memory of comet2.  8DFA436D",
         "An unknown error has happened in Tcomet2::Run(). "
         "Because NOP should be #0000, "
         "but this NOP is "
         "#00A5 at the address of 26 in the memory of comet2.  8DFA436D"}},
       Ends::kNormally,
       nullptr},

      {"unrecognised operation code",
       [](Tcomet2& m) {
         JumpToFault(m);
         // 0x0F00 matches no operation. This is the only kAtOnce row: no end or time text follows,
         // and the loop returns 1.
         Place(m, kAt, {0x0F00});
       },
       {{"\n実行時エラー： comet2 を強制終了させました。"
         "\n"
         "登録されていない命令コード "
         "#0F00 を実行しようとしたので実行を中止しました。"
         "\n"
         "Program Register(pr)=#1A=dec26"
         "\n"
         " An unknown error has happened in Tcomet2::Run(). ",
         "\nRuntime Error: "
         "The comet2 has been terminated by OS.  "
         "Because a non-registered machine code of "
         "#0F00 is going to be executed.  "
         "Program Register(pr)=#1A=dec26 "
         "\n"
         "An unknown error has happened in Tcomet2::Run(). "},
        {"登録されていない命令コード "
         "#0F00 を実行しようとしたので実行を中止しました。"
         "\n"
         "Program Register(pr)=#1A=dec26"
         "\n"
         " An unknown error has happened in Tcomet2::Run(). ",
         "The comet2 has been terminated.  "
         "Because a non-registered machine code of "
         "#0F00 is going to be executed.  "
         "Program Register(pr)=#1A=dec26 "
         "\n"
         "An unknown error has happened in Tcomet2::Run(). "},
        {"登録されていない命令コード "
         "#0F00 を実行しようとしたので実行を中止しました。"
         "\n"
         "Program Register(pr)=#1A=dec26"
         "\n"
         " An unknown error has happened in Tcomet2::Run(). ",
         "The comet2 has been terminated.  "
         "Because a non-registered machine code of "
         "#0F00 is going to be executed.  "
         "Program Register(pr)=#1A=dec26 "
         "\n"
         "An unknown error has happened in Tcomet2::Run(). "}},
       Ends::kAtOnce,
       nullptr},

      {"read above the limit",
       [](Tcomet2& m) {
         JumpToFault(m);
         // LD GR1 from 0xFDE9 = 65001, above the read limit. 0x1010 = 4112 and 0xFDE9 = 65001 are
         // the decimal values the message prints.
         Place(m, kAt, {0x1010, 0xFDE9});
         // Gives the out-of-range word a known value so that the message can quote
         // Memory[65001]=#1234=4660(dec). The check that GR1 stays 0 shows this value was never
         // loaded.
         m.Mry[0xFDE9] = 0x1234;
       },
       {{"\n実行時エラー：途中中止：  tMaxMemory を超えてロードしようとしたので"
         "実行を中止しました。 "
         "\n"
         "PR=26 番地の Memory[26]=#1010=4112(dec) と \n"
         "PR=27 番地の Memory[27]=#FDE9=65001(dec)\n"
         " を実行により発生。 \n"
         "Memory[65001]=#1234=4660(dec). \n",
         "\nRuntime Error: --> OS: Forced Termination of the comet2.  "
         "The virtual OS has detected that the comet2 "
         "is going to access a memory beyond tMaxMemory. "
         "\n"
         "PR=26 (address), Memory[26]=#1010=4112(dec) and \n"
         "PR=27 (address), Memory[27]=#FDE9=65001(dec) \n"
         "Memory[65001]=#1234=4660(dec). \n"},
        {"-> 中止。  tMaxMemory を超えてロードしようとしたので"
         "実行を中止しました。 "
         "\n"
         "PR=26 番地の Memory[26]=#1010=4112(dec) と \n"
         "PR=27 番地の Memory[27]=#FDE9=65001(dec)\n"
         " を実行により発生。 \n"
         "Memory[65001]=#1234=4660(dec). \n",
         "--> OS: Termination of the comet2.  "
         "The virtual OS has detected that the comet2 "
         "is going to access a memory beyond tMaxMemory. "
         "\n"
         "PR=26 (address), Memory[26]=#1010=4112(dec) and \n"
         "PR=27 (address), Memory[27]=#FDE9=65001(dec) \n"
         "Memory[65001]=#1234=4660(dec). \n"},
        {"-> 中止。  MaxMemory を超えてロードしようとしたので"
         "実行を中止しました。 "
         "\n"
         "PR=26 番地の Memory[26]=#1010=4112(dec) と \n"
         "PR=27 番地の Memory[27]=#FDE9=65001(dec)\n"
         " を実行により発生。 \n"
         "Memory[65001]=#1234=4660(dec). \n",
         "--> OS: Termination of the comet2.  "
         "The virtual OS has detected that the comet2 "
         "is going to access a memory beyond MaxMemory. "
         "\n"
         "PR=26 (address), Memory[26]=#1010=4112(dec) and \n"
         "PR=27 (address), Memory[27]=#FDE9=65001(dec) \n"
         "Memory[65001]=#1234=4660(dec). \n"}},
       Ends::kWithRunTimeOnly,
       [](const Tcomet2& m) { EXPECT_EQ(m.GR[1], 0); }},

      {"store at the stop bound",
       [](Tcomet2& m) {
         JumpToFault(m);
         // ST GR1 to 0xFDE8 = 65000, the bound that the engine 0 and 1 texts quote.
         Place(m, kAt, {0x1110, 0xFDE8});
         // A nonzero source value, so the check that Mry[0xFDE8] stays 0 would catch a store that
         // did go through.
         m.GR[1] = 0x7777;
       },
       {{kStoreStopJa, kStoreStopEn},
        {kStoreStopJa, kStoreStopEn},
        {"実行時エラー：　中止"
         "\n"
         "警告： このシミレイターで用意しているメモリは "
         "3465"
         " 個だけです。 "
         "  "
         "#1A = 26 （10進数）番地の命令を実行したときに"
         "3465"
         " 番地を超えてデータをストア（ＳＴ）しようとしたので"
         "暴走をしないように実行を停止させました。"
         "本来ＣＯＭＥＴ２は0番地から６５５３５番地までメモリがあります。 "
         "プログラムを工夫してお使いください。 "
         "\n",
         "Terminated!"
         "\n"
         "Originally the comet2 "
         "has 65536 words in memory. "
         "This simulator have only "
         "3465"
         " words for the sake of simplicity. "
         "When an opcode at "
         "#1A was executed, "
         "a virtual OS in plenkor has detected the comet2 was "
         "going to store a data beyond the maximam address "
         "of "
         "3465"
         ". "
         "So the OS has terminated the comet2; "
         " otherwise the comet2 would get out of control. "
         "\n"}},
       Ends::kNormally,
       [](const Tcomet2& m) { EXPECT_EQ(m.Mry[0xFDE8], 0); }},

      // Stores at #3E, #3F, #40, #41 from a loop; the reserved area ends at #3F,
      // so the third store warns and the fourth is silent.
      {"store outside the reserved area",
       [](Tcomet2& m) {
         JumpToFault(m);
         // The loop runs from kAt. It does ST GR1,#3E,GR2, then LAD GR2,1,GR2, then SUBA GR4,GR5,
         // then JNZ back to kAt, and a RET follows. With GR2 starting at 0, the four passes store
         // at #3E + 0 through #3E + 3.
         Place(m, kAt, {0x1112, 0x003E, 0x1222, 0x0001, 0x2545, 0x6200, kAt, 0x8100});
         m.GR[1] = 7;
         // GR4 = 4 counts down by GR5 = 1 each pass (4, 3, 2, 1, 0). JNZ falls through to the RET
         // once it reaches zero, after exactly four stores.
         m.GR[4] = 4;
         m.GR[5] = 1;
         // Overrides the 0x100 default set in the test body, because setup runs after it. 0x40 =
         // 64 words covers addresses 0 to 63, so the store at 64 is the first one outside.
         BasicDataP->SetRsvMemKazu(0x40);
         // maxAdr is kept equal to the reserved size, as in the test body.
         m.maxAdr = 0x40;
       },
       {{kReservedWarningJa, kReservedWarningEn},
        {kReservedWarningJa, kReservedWarningEn},
        {" 警告： あなたが作成したプログラムが確保したメモリ領域は 64 （10進数）番地までです。 "
         "これを超えて 64 （10進数）番地にデータがストア（ＳＴ）されました。 "
         "これはあなたが意図したものですか。"
         " "
         "#001A 番地の機械語命令 "
         "#1112 を実行した時に検出しました。 "
         "\n",
         "WARNING: Your reserved memory size is 64 words. "
         "A data has stored "
         "beyond the reserved area. "
         "The address is 64(dec) in memory. "
         "Is this your intention? "
         "It has occured when a machine code of "
         "#1112 at the address of #001Ais executed. "
         "\n"}},
       Ends::kNormally,
       [](const Tcomet2& m) {
         // All four stores still land, including the one that warned and the silent one after it.
         for (int a = 0x3E; a <= 0x41; ++a) EXPECT_EQ(m.Mry[a], 7) << a;
       }},

      {"PUSH beyond the stack area",
       [](Tcomet2& m) {
         JumpToFault(m);
         // PUSH 5 (0x7000 with address word 5) while the stack already holds 500 words.
         Place(m, kAt, {0x7000, 0x0005});
         // The expected SP afterwards is 0xFE0A, one word lower than this, even though the push is
         // reported as beyond the stack area.
         m.SP = 0xFE0B;  // 500 words pushed
       },
       SAME3(kPushOverflowJa, kPushOverflowEn),
       Ends::kNormally,
       [](const Tcomet2& m) { EXPECT_EQ(m.SP, 0xFE0A); }},

      {"CALL beyond the stack area",
       [](Tcomet2& m) {
         JumpToFault(m);
         // CALL 0 pushes a return address onto the full stack.
         Place(m, kAt, {0x8000, 0x0000});
         m.SP = 0xFE0B;
       },
       SAME3(kPushOverflowJa, kPushOverflowEn),
       Ends::kNormally,
       [](const Tcomet2& m) {
         EXPECT_EQ(m.SP, 0xFE0A);
         // The call is counted in CallDepth even though it hits the stack limit.
         EXPECT_EQ(m.CallDepth, 1);
       }},

      {"RET past the bottom of the stack",
       [](Tcomet2& m) {
         JumpToFault(m);
         Place(m, kAt, {0x8100});
         // CallDepth 1 makes the RET look like a return from a call, not the end of the program.
         // SP = 0x10000 sits one word above 0xFFFF, so nothing is left to pop.
         m.CallDepth = 1;
         m.SP = 0x10000;
       },
       SAME3(kPopPastBottom, kPopPastBottom),
       Ends::kNormally,
       [](const Tcomet2& m) { EXPECT_EQ(m.SP, 0x10000); }},

      {"POP past the bottom of the stack",
       [](Tcomet2& m) {
         // POP GR1 (0x7110), followed by a RET in case the POP went on.
         JumpToFault(m);
         Place(m, kAt, {0x7110, 0x8100});
         // A marker value; the check that it is unchanged shows that no word was popped into GR1.
         m.GR[1] = 0x4444;
         m.SP = 0x10000;
       },
       SAME3(kPopPastBottom, kPopPastBottom),
       Ends::kNormally,
       [](const Tcomet2& m) {
         EXPECT_EQ(m.GR[1], 0x4444);
         EXPECT_EQ(m.SP, 0x10000);
       }},
  };
  return cases;
}

// The fixture supplies the machine m, the output capture cap and Out(), which the tests below use
// without declaring them.
class Comet2Faults : public mtest::MachineFixture {};

// Runs every fault on every loop in both languages. It compares the whole captured output with the
// start text, the case text and whatever Ends adds, then checks the return value and the per-case
// check.
TEST_F(Comet2Faults, EachFaultPrintsItsMessageAndEndsTheRunItsWay) {
  for (const Loop& loop : kLoops) {
    for (const FaultCase& c : Cases()) {
      for (int lang = 0; lang < 2; ++lang) {
        // Names the loop, the case and the language, so a failed expectation points at one exact
        // combination.
        SCOPED_TRACE(std::string(loop.name) + ": " + c.name + (lang == 0 ? " (ja)" : " (en)"));
        // Each combination starts from a fresh machine, so a fault left behind by the previous
        // case cannot leak into the next one.
        InitComet2(m);
        m.LangFlag = lang;
        // Set before setup, so a case can replace it, as the reserved-area row does.
        BasicDataP->SetRsvMemKazu(0x100);
        m.maxAdr = 0x100;
        c.setup(m);
        // Cleared after setup, so only what the run prints is compared.
        cap.Reset();

        const int result = loop.run(m);

        // Texts are indexed by loop.engine, not by loop position, so loops with the same engine
        // expect the same text.
        std::string expected = mtest::StartText(lang) + U(c.text[loop.engine][lang]);
        if (c.ends == Ends::kNormally) expected += mtest::EndText(lang);
        if (c.ends != Ends::kAtOnce) expected += mtest::TimeText(loop.engine, lang);
        EXPECT_EQ(Out(), expected);
        // Only an immediate stop returns 1. Every other fault still ends the run with 0.
        EXPECT_EQ(result, c.ends == Ends::kAtOnce ? 1 : 0);
        if (c.check) c.check(m);
      }
    }
  }
}

// Two stores to 0x100 and 0x101 lie outside a 16-word reserved area, yet the English warning
// header must appear exactly once in each of two runs. A warning given in the first run must not
// silence the second.
TEST_F(Comet2Faults, TheReservedAreaWarningComesBackInTheNextRun) {
  Place(m, 0, {0x1110, 0x0100, 0x1110, 0x0101, 0x8100});
  BasicDataP->SetRsvMemKazu(0x10);
  // English, so the output can contain the header searched for below.
  m.LangFlag = 1;
  for (int run = 0; run < 2; ++run) {
    cap.Reset();
    Run3NW(m);
    const std::string out = Out();
    const std::string head = "\nWarning: Out of Range\n";
    const size_t first = out.find(head);
    EXPECT_NE(first, std::string::npos) << run;
    // A second search starting just past the first match proves the header is not printed again
    // for the second store in the same run.
    EXPECT_EQ(out.find(head, first + 1), std::string::npos) << run;
  }
}

}  // namespace
