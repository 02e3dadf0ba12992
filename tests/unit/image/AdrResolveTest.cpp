// The address operand of a two-word instruction, over every engine's member: what it
// prints, counts and resolves, which labels and programs it marks, and the shared name
// lookup behind it.
#include <memory>

#include "AdrTestKit.h"

namespace {

using namespace adrtest;

// Two programs. MAIN holds the line under test (index 1) and a label SUB, which is also
// the name of the second program.
std::vector<Src> Fixture(const char* opcode, const char* op1, const char* op2) {
  // Eight lines at preset addresses, so the check resolves names without a pass: 0 is MAIN START
  // at #100, 1 the line under test at #101 with first word #1010, 2 X at #110, 3 SUB at #114, 4
  // END, 5 SUB START at #130, 6 RET at #131, 7 END.
  return {
      {.label = "MAIN", .op = "START", .words = 1, .ab = 0x100},
      {.op = opcode, .op1 = op1, .op2 = op2, .words = 2, .first = 0x1010, .ab = 0x101},
      {.label = "X", .op = "DC", .op1 = "5", .words = 1, .ab = 0x110},
      {.label = "SUB", .op = "DS", .op1 = "1", .words = 1, .ab = 0x114},
      {.op = "END"},
      {.label = "SUB", .op = "START", .words = 1, .ab = 0x130},
      {.op = "RET", .words = 1, .first = 0x8100, .ab = 0x131},
      {.op = "END"},
  };
}
const std::vector<Prg> kPrgs = {{"MAIN", 0, 4, 0x100}, {"SUB", 5, 7, 0x130}};

using Fn = int (*)(TCorrectScode&, int, int);
// One check per engine, indexed like the other tables. Each is called with the code object, the
// line index and the operand number. In these rows it returns 0, or -2 for # alone, -4 for a bad
// unsigned decimal, -1 when a sign comes first, -5 for no known form, -7 for over eight
// characters, -8 for an undefined name and -9 for a faulty hexadecimal.
const Fn kCk[kEngs] = {&CkAdrConst20NW, &CkAdrConst20NWP, &CkAdrConst20NA, &CkAdrConst20AP};

struct Case {
  const char* name;
  int lang;
  const char* opcode;
  int oprnd;         // 2: the text is operand 2 of "GR1,text"; 1: the only operand
  const char* text;  // CP932
  // Expected printed text per engine, in engine order; the WP texts differ mostly in their line
  // breaks.
  Texts out;
  // Some faulty operands still return 0, such as #12345, which counts two errors and keeps #2345.
  int result;
  int second;  // -1: not looked at (it starts as #7777)
  // Read back from ErrorKazu, WarningKazu and NoteKazu after the one call.
  int errors = 0;
  int warnings = 0;
  int notes = 0;
  int marked = -1;    // a line whose label becomes referenced
  // Both programs are checked, so -1 demands that neither is called. A name of the other program
  // marks program 1 as called, with or without the warning.
  int called = -1;    // a program that becomes called
  bool dir = false;   // relies on the directive checks' own work
  // With the directive checks real, their output comes before this check's, so only the last
  // want.size() characters are compared.
  bool tail = false;  // a directive check prints first: only the end of the text is ours
  // Added to errors only while DirectivesReal holds.
  int dirErrors = 0;  // what the directive check counts when it is real
};

// Quotes an operand with a space outside each quote, as the messages print it.
#define Q(s) " \"" s "\" "
#define SMALL_NW_EN(q) "Error : " q "line 2: There is a small letter in the address constant. \nA small letter is not allowed in casl2. \n"
// The undefined-name message differs per engine in spacing and in its last sentence, so each
// engine has its own macro. q arrives already quoted by Q.
#define UNDEF_NW_EN(q) "Error : line 2: " q " Undefined address constant.  Neither label nor program name it is. None of them is identical with " q ". \n"
#define UNDEF_NA_EN(q) "Error : line 2: " q " Undefined address constant.  Neither label nor program name it is.None of them is identical with " q ". \n"
#define UNDEF_AP_EN(q) "Error : line 2: " q " Undefined address constant.  Neither label nor program name it is. There is not any identical label with " q ". \n"
// The WP form breaks the message over lines and has no closing sentence.
#define UNDEF_WP_EN(q) "Error : line 2: " q " \nUndefined address constant.  \nNeither label nor program name it is. \n"
#define UNDEF_JA(q) "エラー： 2 行目： アドレス定数 " q " と一致するラベル又はプログラム名（START アセンブラ命令の左にあるラベル）が存在しない。\n"
#define UNDEF_WP_JA(q) "エラー： 2 行目： \nアドレス定数 " q " と一致するラベル又はプログラム名（START アセンブラ命令の左にあるラベル）が存在しない。\n"
// Warning for a name of another program. The table pairs it with LD and ST, while CALL and LAD
// print nothing.
#define OUTER_EN "Warning : line 2: The address constant is a name of the outside program. The comet2 might be out of control. Is this your intention? \n"
#define OUTER_WP_EN "Warning : line 2: The address constant is a name of the outside program. \nThe comet2 might be out of control. Is this your intention? \n"
#define OUTER_JA "警告： 2 行目： : アドレス定数として外部のプログラム名を用いている。　暴走の可能性がある。 これはあなたの意図ですか？\n"
// Notes for a decimal outside 0-65535: the plain form for unsigned text, the signed form for text
// with a sign, and a single WP form for both.
#define NOTE_EN "Note : line 2: The decimal number is out of range. \nThe range of a decimal number is from zerp to 65535.\nWhen a decimal number exceeds the range, its lower 16-bits is\nsaved in a memory. (Spec. of CASL2 2.3 (4)) \nWhen a decimal number is between -32768 and 32767 \nit is saved in a memory as a binary data in 16 digits. \nThe 15th bit is a sign bit. (Spec. of Plenkor) \n"
#define NOTE_SIGNED_EN "Note : line 2: The decimal number is out of range. \nThe range of a decimal number is between zero and 65535. \nWhen a decimal number exceeds the range, its lower 16-bits is \nsaved in a memory. (Spec. of 1.2, note 2) \nA decimal number between -32768 and 32767 \nis saved in a memory as a binary data in 16 digits. \nThe 15th bit is a sign bit. (Spec. of Plenkor) \n"
#define NOTE_WP_EN "Note : line 2: \nThe decimal number is out of range. \nThe range of a decimal number is from zerp to 65535.\nWhen a decimal number exceeds the range, its lower 16-bits is\n saved in a memory. (Spec.of CASL2 2.3 (4)) \nWhen a decimal number is between -32768 and 32767 \nit is saved in a memory as a binary data in 16 digits. \nThe 15th bit is a sign bit. (Spec. of Plenkor) \n"
#define NOTE_JA "注意： 2 行目： 10 進数の記述が 0 から 65535 までの範囲外にある。\nその下位 16 ビットが格納される。(仕様 １・２、 注の２)  \n10 進数の記述が -32768 から 32767 のとき、16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納される。 \nその範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）  \n"
#define NOTE_SIGNED_JA "注意： 2 行目： : 10 進数の記述が 0 から 65535 までの範囲外にある。\nその下位 16 ビットが格納される。(仕様 １・２、 注の２)  \n10 進数の記述が -32768 から 32767 のとき、\n16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納される。\nその範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）\n"
#define NOTE_WP_JA "注意： 2 行目： \n10 進数の記述が 0 から 65535 までの範囲外にある。\nその下位 16 ビットが格納される。(仕様 １・２、 注の２)  \n10 進数の記述が -32768 から 32767 のとき、\n16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納する。 \nその範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）  \n"

// Out-of-range decimals keep their low 16 bits: 70000 is #11170 and leaves #1170, -32769 leaves
// 32767 and +99999 leaves #869F. 99999999999 lies past 32 bits and leaves #FFFF rather than its
// low bits #E7FF. A second word of #7777 means the check wrote nothing.
const Case kCases[] = {
    // Registers and names.
    {.name = "GR3 is left to the register forms", .lang = 1, .opcode = "LD", .oprnd = 2, .text = "GR3",
     .out = All(""), .result = 0, .second = 0x7777},
    {.name = "GR8 is a name", .lang = 1, .opcode = "LD", .oprnd = 2, .text = "GR8",
     .out = {UNDEF_NW_EN(Q("GR8")), UNDEF_WP_EN(Q("GR8")), UNDEF_NA_EN(Q("GR8")), UNDEF_AP_EN(Q("GR8"))},
     .result = -8, .second = 0x7777, .errors = 1},
    {.name = "a label of the program", .lang = 1, .opcode = "LD", .oprnd = 2, .text = "X", .out = All(""),
     .result = 0, .second = 0x110, .marked = 2},
    {.name = "the program's own name is its START line", .lang = 1, .opcode = "JUMP", .oprnd = 1, .text = "MAIN",
     .out = All(""), .result = 0, .second = 0x100, .marked = 0},
    {.name = "another program before a label of the same name, with the warning", .lang = 1, .opcode = "LD",
     .oprnd = 2, .text = "SUB", .out = {OUTER_EN, OUTER_WP_EN, OUTER_EN, OUTER_EN}, .result = 0, .second = 0x130,
     .warnings = 1, .marked = 1, .called = 1},
    {.name = "another program, Japanese", .lang = 0, .opcode = "ST", .oprnd = 2, .text = "SUB", .out = All(OUTER_JA),
     .result = 0, .second = 0x130, .warnings = 1, .marked = 1, .called = 1},
    {.name = "CALL of another program warns of nothing", .lang = 1, .opcode = "CALL", .oprnd = 1, .text = "SUB",
     .out = All(""), .result = 0, .second = 0x130, .marked = 1, .called = 1},
    {.name = "LAD of another program warns of nothing", .lang = 0, .opcode = "LAD", .oprnd = 2, .text = "SUB",
     .out = All(""), .result = 0, .second = 0x130, .marked = 1, .called = 1},
    {.name = "nine characters: no lookup", .lang = 1, .opcode = "LD", .oprnd = 2, .text = "ABCDEFGHI",
     .out = {"Error : line 2: " Q("ABCDEFGHI") ": An address constant must be 1 to 8 characters in length. There are 9 characters in it. \n",
             "Error : line 2: \n" Q("ABCDEFGHI") ": An address constant must be 1 to 8 characters in length. \nThere are 9 characters in it. \n",
             "Error : line 2: " Q("ABCDEFGHI") ": An address constant must be 1 to 8 characters in length. There are 9 characters in it. \n",
             "Error : line 2: " Q("ABCDEFGHI") ": An address constant must be 1 to 8 characters in length. There are 9 characters in it. \n"},
     .result = -7, .second = 0x7777, .errors = 1},
    {.name = "nine characters, Japanese", .lang = 0, .opcode = "LD", .oprnd = 2, .text = "ABCDEFGHI",
     .out = {"エラー： 2 行目： : " Q("ABCDEFGHI") ": アドレス定数は８文字以内の制限がある。 9 文字ある。 \n",
             "エラー： 2 行目： : \n" Q("ABCDEFGHI") ": \nアドレス定数は８文字以内の制限がある。 9 文字ある。 \n",
             "エラー： 2 行目： : " Q("ABCDEFGHI") ": アドレス定数は８文字以内の制限がある。 9 文字ある。 \n",
             "エラー： 2 行目： : " Q("ABCDEFGHI") ": アドレス定数は８文字以内の制限がある。 9 文字ある。 \n"},
     .result = -7, .second = 0x7777, .errors = 1},
    {.name = "an undefined name, Japanese", .lang = 0, .opcode = "LD", .oprnd = 2, .text = "NOPE",
     .out = {UNDEF_JA(Q("NOPE")), UNDEF_WP_JA(Q("NOPE")), UNDEF_JA(Q("NOPE")), UNDEF_JA(Q("NOPE"))},
     .result = -8, .second = 0x7777, .errors = 1},
    {.name = "a name with a small letter: two faults, then undefined", .lang = 1, .opcode = "LD", .oprnd = 2,
     .text = "Xy",
     .out = {"Error : " Q("Xy") "line 2: An address constant should be written in capital alphanumeric letters. There is a non-alphanumeric character in the constant. \n"
             SMALL_NW_EN(Q("Xy")) UNDEF_NW_EN(Q("Xy")),
             "Error : " Q("Xy") "line 2: \nAn address constant should be written in capital alphanumeric letters. \nThere is a non-alphanumeric character in the constant. \n"
             "Error : " Q("Xy") "line 2: \nThere is a small letter in the address constant. \nA small letter is not allowed in casl2. \n"
             UNDEF_WP_EN(Q("Xy")),
             "Error : " Q("Xy") "line 2: An address constant should be written in capital alphanumeric letters. \nThere is a non alphanumeric character in the constant. \n"
             "Error : " Q("Xy") "line 2: There is a small letter in the address constant. \nA small letter is not allowed to use in CASL2. \n"
             UNDEF_NA_EN(Q("Xy")),
             "Error : " Q("Xy") "line 2: An address constant should be written in capital alphanumeric letters. There is a non alphanumeric character in the constant. \n"
             "Error : " Q("Xy") "line 2: There is a small letter in the address constant. \nA small letter is not allowed to be used in CASL2. \n"
             UNDEF_AP_EN(Q("Xy"))},
     .result = -8, .second = 0x7777, .errors = 3},
    {.name = "a name with a small letter, Japanese; the faults do not stop the lookup", .lang = 0, .opcode = "LD",
     .oprnd = 2, .text = "X_",
     .out = {"エラー： " Q("X_") "2 行目： アドレス定数の中に英大文字と数字以外の文字がある。\n" UNDEF_JA(Q("X_")),
             "エラー： " Q("X_") "2 行目： アドレス定数の中に英大文字と数字以外の文字がある。\n" UNDEF_WP_JA(Q("X_")),
             "エラー： " Q("X_") "2 行目： アドレス定数に英大文字と数字以外の文字がある。\n" UNDEF_JA(Q("X_")),
             "エラー： " Q("X_") "2 行目： アドレス定数に英大文字と数字以外の文字がある。\n" UNDEF_JA(Q("X_"))},
     .result = -8, .second = 0x7777, .errors = 2},

    // Hexadecimal constants.
    {.name = "#00FF", .lang = 1, .opcode = "LD", .oprnd = 2, .text = "#00FF", .out = All(""), .result = 0,
     .second = 255, .dir = true},
    {.name = "two hexadecimal digits", .lang = 1, .opcode = "LD", .oprnd = 2, .text = "#FF",
     .out = {"Error : line 2: " Q("#FF") " A hexadecimal number should be written in four digits. (Spec. 2.3 (4)) \nIt is only 2 digits. \n",
             "Error : line 2: \n" Q("#FF") ": A hexadecimal number should be written in four digits. (Spec. 2.3 (4)) \nIt is only 2 digits. \n",
             "Error : line 2: " Q("#FF") " A hexadecimal number should be written in four digits. (Spec. 2.3 (4)) \nIt is only 2 digits. \n",
             "Error : line 2: " Q("#FF") " A hexadecimal number should be written in four digits. (Spec. 2.3 (4)) \nIt is only 2 digits. \n"},
     .result = -9, .second = 0x7777, .errors = 1},
    {.name = "one hexadecimal digit, Japanese", .lang = 0, .opcode = "LD", .oprnd = 2, .text = "#F",
     .out = {"エラー： 2 行目： : " Q("#F") ":  １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) \n1 桁しかない。\n",
             "エラー： 2 行目： : \n" Q("#F") ":  １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) \n1 桁しかない。\n",
             "エラー： 2 行目： : " Q("#F") ":  １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) \n1 桁しかない。\n",
             "エラー： 2 行目： : " Q("#F") ":  １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) \n1 桁しかない。\n"},
     .result = -9, .second = 0x7777, .errors = 1},
    {.name = "one hexadecimal digit", .lang = 1, .opcode = "LD", .oprnd = 2, .text = "#F",
     .out = {"Error : line 2: " Q("#F") " A hexadecimal number should be written in four digits. (Spec. 2.3 (4)) \nIt is only 1 digit. \n",
             "Error : line 2: \n" Q("#F") ": A hexadecimal number should be written in four digits. (Spec. 2.3 (4)) \nIt is only 1 digit. \n",
             "Error : line 2: " Q("#F") " A hexadecimal number should be written in four digits. (Spec. 2.3 (4)) \nIt is only 1 digit. \n",
             "Error : line 2: " Q("#F") " A hexadecimal number should be written in four digits. (Spec. 2.3 (4)) \nIt is only 1 digit. \n"},
     .result = -9, .second = 0x7777, .errors = 1},
    {.name = "# alone", .lang = 1, .opcode = "LD", .oprnd = 2, .text = "#",
     .out = All("There is no description at the right side of #. \n"), .result = -2, .second = 0x7777, .errors = 1},
    {.name = "# alone, Japanese", .lang = 0, .opcode = "LD", .oprnd = 2, .text = "#",
     .out = All("# の右に記述がない。\n"), .result = -2, .second = 0x7777, .errors = 1},
    {.name = "five digits: two errors, the value is still taken", .lang = 1, .opcode = "LD", .oprnd = 2,
     .text = "#12345",
     .out = {"Error : line 2: " Q("#12345") " A hexadecimal nmuber should be written in four digits. (Spec. 2.3 (4)) \nIt is only 5 digits. \n",
             "Error : line 2: " Q("#12345") " \nA hexadecimal nmuber should be written in four digits. (Spec. 2.3 (4)) \nIt is 5 digits. \n",
             "Error : line 2: " Q("#12345") " A hexadecimal nmuber should be written in four digits. (Spec. 2.3 (4)) \nIt is only 5 digits. \n",
             "Error : line 2: " Q("#12345") " A hexadecimal nmuber should be written in four digits. (Spec. 2.3 (4)) \nIt is only 5 digits. \n"},
     .result = 0, .second = -1, .errors = 2},
    {.name = "five digits, Japanese", .lang = 0, .opcode = "LD", .oprnd = 2, .text = "#12345",
     .out = {"エラー： 2 行目： : " Q("#12345") ":  １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) \n5 桁ある。\n",
             "エラー： 2 行目： : " Q("#12345") ": \n １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) \n5 桁ある。\n",
             "エラー： 2 行目： : " Q("#12345") ":  １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) \n5 桁ある。\n",
             "エラー： 2 行目： : " Q("#12345") ":  １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) \n5 桁ある。\n"},
     .result = 0, .second = 0x2345, .errors = 2, .dir = true},
    {.name = "a small hexadecimal digit", .lang = 1, .opcode = "LD", .oprnd = 2, .text = "#00fF",
     .out = {"Error : line 2: " Q("#00fF") " A hexadecimal number is written in 0-9 and A-F. \n",
             "Error : line 2: " Q("#00fF") "\nA hexadecimal number is written in 0-9 and A-F. \nHexadecimal notation uses 0 through 9 and A through F.\n",
             "Error : line 2: " Q("#00fF") " A hexadecimal number is written in 0-9 and A-F. \n",
             "Error : line 2: " Q("#00fF") " A hexadecimal number is written in 0-9 and A-F. \n"},
     .result = 0, .second = -1, .errors = 1},
    {.name = "a bad hexadecimal digit, Japanese", .lang = 0, .opcode = "LD", .oprnd = 2, .text = "#00G",
     .out = {"エラー： 2 行目： " Q("#00G") ":  16進数字に0-9又はA-F以外の文字がある。 \n"
             "エラー： 2 行目： : " Q("#00G") ":  １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) \n3 桁しかない。\n",
             "エラー： 2 行目： \n" Q("#00G") ":  16進数字に0-9又はA-F以外の文字がある。 \n"
             "エラー： 2 行目： : \n" Q("#00G") ":  １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) \n3 桁しかない。\n",
             "エラー： 2 行目： " Q("#00G") ":  16進数字に0-9又はA-F以外の文字がある。 \n"
             "エラー： 2 行目： : " Q("#00G") ":  １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) \n3 桁しかない。\n",
             "エラー： 2 行目： " Q("#00G") ":  16進数字に0-9又はA-F以外の文字がある。 \n"
             "エラー： 2 行目： : " Q("#00G") ":  １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) \n3 桁しかない。\n"},
     .result = -9, .second = 0x7777, .errors = 2},

    // Decimal constants.
    {.name = "65535 silently", .lang = 1, .opcode = "LD", .oprnd = 2, .text = "65535", .out = All(""), .result = 0,
     .second = 65535},
    {.name = "65536: a note and its low 16 bits", .lang = 1, .opcode = "LD", .oprnd = 2, .text = "65536",
     .out = {NOTE_EN, NOTE_WP_EN, NOTE_EN, NOTE_EN}, .result = 0, .second = 0, .notes = 1},
    {.name = "70000, Japanese", .lang = 0, .opcode = "LD", .oprnd = 2, .text = "70000",
     .out = {NOTE_JA, NOTE_WP_JA, NOTE_JA, NOTE_JA}, .result = 0, .second = 0x1170, .notes = 1},
    {.name = "-1 is 65535 silently", .lang = 1, .opcode = "LD", .oprnd = 2, .text = "-1", .out = All(""),
     .result = 0, .second = 65535},
    {.name = "-32768 silently", .lang = 1, .opcode = "LD", .oprnd = 2, .text = "-32768", .out = All(""),
     .result = 0, .second = 0x8000},
    {.name = "-32769: a note and 32767", .lang = 1, .opcode = "LD", .oprnd = 2, .text = "-32769",
     .out = {NOTE_SIGNED_EN, NOTE_WP_EN, NOTE_SIGNED_EN, NOTE_SIGNED_EN}, .result = 0, .second = 32767, .notes = 1},
    {.name = "+99999, Japanese", .lang = 0, .opcode = "LD", .oprnd = 2, .text = "+99999",
     .out = {NOTE_SIGNED_JA, NOTE_WP_JA, NOTE_SIGNED_JA, NOTE_SIGNED_JA}, .result = 0, .second = 99999 & 0xFFFF,
     .notes = 1},
    {.name = "a digit beyond 32 bits saturates", .lang = 1, .opcode = "LD", .oprnd = 2, .text = "99999999999",
     .out = {NOTE_EN, NOTE_WP_EN, NOTE_EN, NOTE_EN}, .result = 0, .second = 0xFFFF, .notes = 1},
    {.name = "12A", .lang = 1, .opcode = "LD", .oprnd = 2, .text = "12A",
     .out = {"Error : line 2: " Q("12A") ": There is a non-numerical character in the decimal number. \n",
             "Error : line 2: " Q("12A") ": \nThere is a nono-numerical character in the decimal number. \n",
             "Error : line 2: " Q("12A") ": There is a non-numerical character in the decimal number. \n",
             "Error : line 2: " Q("12A") ": There is a non-numerical character in the decimal number. \n"},
     .result = -4, .second = 0x7777, .errors = 1},
    {.name = "+1A", .lang = 1, .opcode = "LD", .oprnd = 2, .text = "+1A",
     .out = {"Error : line 2: " Q("+1A") ": There is a non-numerical character in the decimal number. \n",
             "Error : line 2: \n" Q("+1A") ": \nThere is a non-numerical character in the decimal number. \n",
             "Error : line 2: " Q("+1A") ": There is a non-numerical character in the decimal number. \n",
             "Error : line 2: " Q("+1A") ": There is a non-numerical character in the decimal number. \n"},
     .result = -1, .second = 0x7777, .errors = 1},
    {.name = "-5B, Japanese", .lang = 0, .opcode = "LD", .oprnd = 2, .text = "-5B",
     .out = {"エラー： 2 行目： : " Q("-5B") ": １０進数の中に数字以外の文字がある。\n",
             "エラー： 2 行目： : \n" Q("-5B") ": \n１０進数の中に数字以外の文字がある。\n",
             "エラー： 2 行目： : " Q("-5B") ": １０進数の中に数字以外の文字がある。\n",
             "エラー： 2 行目： : " Q("-5B") ": １０進数の中に数字以外の文字がある。\n"},
     .result = -1, .second = 0x7777, .errors = 1},

    // No known form.
    {.name = "an empty operand", .lang = 1, .opcode = "LD", .oprnd = 2, .text = "", .out = All(""), .result = -5,
     .second = 0x7777, .errors = 1},
    {.name = "%a: the unsuitable character, then the small letter", .lang = 1, .opcode = "LD", .oprnd = 2,
     .text = "%a",
     .out = {"Error : " Q("%a") "line 2: There is a small letter in the address constant. \nA small letter is not allowed to be used in CASL2. \n",
             "Error : " Q("%a") "line 2: \nThere is a small letter in the address constant. \nA small letter is not allowed to be used in CASL2. \n",
             "Error : " Q("%a") "line 2: There is a small letter in the address constant. \nA small letter is not allowed to be used in CASL2. \n",
             "Error : " Q("%a") "line 2: There is a small letter in the address constant. \nA small letter is not allowed to be used in CASL2. \n"},
     .result = -5, .second = 0x7777, .errors = 1, .tail = true, .dirErrors = 1},
    {.name = "a small first letter is a small letter too, Japanese", .lang = 0, .opcode = "LD", .oprnd = 2,
     .text = "x",
     .out = {"エラー： " Q("x") "2 行目： アドレス定数の中に小文字がある。 \nCASL2 では小文字は使えない。\n",
             "エラー： " Q("x") "2 行目： \nアドレス定数の中に小文字がある。 \nCASL2 では小文字は使えない。\n",
             "エラー： " Q("x") "2 行目： アドレス定数の中に小文字がある。 \nCASL2 では小文字は使えない。\n",
             "エラー： " Q("x") "2 行目： アドレス定数の中に小文字がある。 \nCASL2 では小文字は使えない。\n"},
     .result = -5, .second = 0x7777, .errors = 1, .tail = true, .dirErrors = 1},
    {.name = "=X is no literal", .lang = 1, .opcode = "LD", .oprnd = 2, .text = "=X", .out = All(""), .result = -5,
     .second = 0x7777, .errors = 1, .tail = true, .dirErrors = 1},
};

TEST(AdrResolveFamily, EveryEngineMember) {
  // Reset before asking DirectivesReal. Its answer decides the dir rows and how tail and dirErrors
  // apply.
  ResetForRequest({.lang = 0});
  const bool dir = DirectivesReal();
  for (const Case& c : kCases) {
    if (c.dir && !dir) continue;
    for (int e = 0; e < kEngs; ++e) {
      SCOPED_TRACE(std::string(c.name) + " / " + EngName(e));
      ResetForRequest({.lang = c.lang});
      // Operand 2 follows GR1. Operand 1 stands alone with an empty second operand, as for JUMP
      // and CALL.
      Load(e, c.oprnd == 2 ? Fixture(c.opcode, "GR1", c.text) : Fixture(c.opcode, c.text, ""), kPrgs);
      // Preset the second word so that a row expecting #7777 shows the check wrote nothing there.
      EditLine(e, 1, [](auto& ln) { ln.SecondWord = 0x7777; });
      int result = 0;
      const std::string text = Captured([&] { result = kCk[e](*CorrectScodeP, 1, c.oprnd); });
      const std::string want = U8(c.out[e]);
      // tail applies only while the directive checks are real, since only then do they print
      // first.
      if (c.tail && dir) {
        // If the text is shorter, the ASSERT stops here, so substr below always gets a valid
        // start.
        ASSERT_GE(text.size(), want.size());
        EXPECT_EQ(text.substr(text.size() - want.size()), want);
      } else {
        EXPECT_EQ(text, want);
      }
      EXPECT_EQ(result, c.result);
      if (c.second >= 0) {
        EXPECT_EQ(LineOf(e, 1).second, c.second);
      }
      // The directive checks add their own count only when real.
      EXPECT_EQ(CorrectScodeP->ErrorKazu, c.errors + (dir ? c.dirErrors : 0));
      EXPECT_EQ(CorrectScodeP->WarningKazu, c.warnings);
      EXPECT_EQ(CorrectScodeP->NoteKazu, c.notes);
      // Over all eight lines, only the marked one may come out in use, and none when marked is -1.
      for (int i = 0; i < 8; ++i) EXPECT_EQ(LineOf(e, i).inUse, i == c.marked) << "line " << i;
      for (int p = 0; p < 2; ++p) EXPECT_EQ(PrgOf(e, p).called, p == c.called) << "program " << p;
    }
  }
  ResetForRequest({.lang = 0});
}

// The second word record follows the second word; the narrow engines name constants.
TEST(AdrResolveFamily, SecondWordRecordFollows) {
  struct Row {
    const char* text;
    int value;
    const char* narrowName;  // the record's text in NA and AP
  };
  // X resolves to its preset #110, 200 to itself and #0010 to 16. NA and AP name the constant's
  // kind in the record, but not for a label.
  const Row rows[] = {{"X", 0x110, ""}, {"200", 200, "Dec AdrConst"}, {"#0010", 16, "Hex AdrConst"}};
  const bool dir = DirectivesReal();
  for (const Row& r : rows) {
    // Hexadecimal rows rely on the real directive checks.
    if (r.text[0] == '#' && !dir) continue;
    for (int e = 0; e < kEngs; ++e) {
      SCOPED_TRACE(std::string(r.text) + " / " + EngName(e));
      ResetForRequest({.lang = 1});
      Load(e, Fixture("LD", "GR1", r.text), kPrgs);
      // Two word records, so a second record exists for the check to fill.
      EditLine(e, 1, [](auto& ln) { ln.vecWord.resize(2); });
      Captured([&] { EXPECT_EQ(kCk[e](*CorrectScodeP, 1, 2), 0); });
      const LineOut o = LineOf(e, 1);
      ASSERT_EQ(o.words.size(), 2u);
      EXPECT_EQ(o.words[1].word, r.value);
      EXPECT_EQ(o.words[1].text, Wide(e) ? "" : r.narrowName);
    }
  }
  ResetForRequest({.lang = 0});
}

// Literals: the record the pool lays later, kinds by engine, and the address a
// previous run gave it.
TEST(AdrResolveFamily, LiteralRecords) {
  struct Row {
    const char* text;
    int value;
    const char* kindW;
    const char* kindA;
  };
  // The narrow kinds tell an unsigned decimal (=3) from a signed one (=-3), while the wide kind is
  // LiteDecConst for both.
  const Row rows[] = {{"=#0010", 16, "LiteHexConst", "Hex LiteralConst"},
                      {"=3", 3, "LiteDecConst", "Dec LiteralDecConst"},
                      {"=-3", -3, "LiteDecConst", "Dec LiteralConst"}};
  const bool dir = DirectivesReal();
  for (const Row& r : rows) {
    for (int e = 0; e < kEngs; ++e) {
      SCOPED_TRACE(std::string(r.text) + " / " + EngName(e));
      ResetForRequest({.lang = 1});
      Load(e, Fixture("LD", "GR1", r.text), kPrgs);
      // What the first run's pool left: a record at #0150.
      EditLine(e, 1, [](auto& ln) {
        ln.vecLiteral.resize(1);
        ln.vecLiteral[0].RelAdr = 0x50;
        ln.vecLiteral[0].AbAdr = 0x150;
        ln.vecWord.resize(2);
        ln.vecWord[1].Word = 0x1234;
      });
      Captured([&] { EXPECT_EQ(kCk[e](*CorrectScodeP, 1, 2), 0); });
      const LineOut o = LineOf(e, 1);
      ASSERT_EQ(o.lits.size(), 1u);
      EXPECT_EQ(o.lits[0].text, r.text);
      EXPECT_EQ(o.lits[0].kind, Wide(e) ? r.kindW : r.kindA);
      EXPECT_EQ(o.lits[0].words, 1);
      // The value comes from the constant checks, so it is compared only when they are real.
      if (dir) {
        EXPECT_EQ(o.lits[0].value, r.value);
      }
      // The earlier addresses stay, and the second word points at the absolute one, #150.
      EXPECT_EQ(o.lits[0].rel, 0x50);
      EXPECT_EQ(o.lits[0].ab, 0x150);
      EXPECT_EQ(o.second, 0x150);
      EXPECT_EQ(o.words[1].word, 0x1234);  // the word records are the pass's
      EXPECT_EQ(CorrectScodeP->ErrorKazu, 0);
    }
  }
  ResetForRequest({.lang = 0});
}

// The literals of a clean program are read in place; everything past their edges
// (more digits, a value beyond a signed word, small letters, a digit count other than
// four) goes the long way of the constant checks, which speak up as they always did.
TEST(AdrResolveFamily, LiteralsAtTheEdges) {
  // value is the record's value with the constant checks real. signedKind selects the narrow kind
  // Dec LiteralConst over Dec LiteralDecConst. errors and warnings are the counts after one check.
  struct Row {
    const char* text;
    int result;
    int value;  // with the long way real
    bool signedKind;
    int errors;
    int warnings;
  };
  // =32768 and =-32769 cross the signed-word edge and warn once but keep their value. =#ffff,
  // =#0FFFF, =#FFF and =12A count two errors, return -1 and leave no record. =00001 and =000001
  // stay quiet with value 1.
  const Row rows[] = {
      {"=32767", 0, 32767, false, 0, 0},   {"=-32768", 0, -32768, true, 0, 0},  {"=+5", 0, 5, true, 0, 0},
      {"=00001", 0, 1, false, 0, 0},       {"=000001", 0, 1, false, 0, 0},      {"=#FFFF", 0, 65535, false, 0, 0},
      {"=32768", 0, 32768, false, 0, 1},   {"=-32769", 0, -32769, true, 0, 1},  {"=#ffff", -1, 0, false, 2, 0},
      {"=#0FFFF", -1, 0, false, 2, 0},     {"=#FFF", -1, 0, false, 2, 0},       {"=12A", -1, 0, false, 2, 0},
  };
  const bool dir = DirectivesReal();
  for (const Row& r : rows) {
    // A quiet row prints nothing. Any other row needs the real constant checks and is skipped
    // without them.
    const bool quiet = r.errors == 0 && r.warnings == 0;
    if (!quiet && !dir) continue;
    for (int e = 0; e < kEngs; ++e) {
      SCOPED_TRACE(std::string(r.text) + " / " + EngName(e));
      ResetForRequest({.lang = 1});
      Load(e, Fixture("LD", "GR1", r.text), kPrgs);
      int result = 0;
      const std::string out = Captured([&] { result = kCk[e](*CorrectScodeP, 1, 2); });
      EXPECT_EQ(result, r.result);
      EXPECT_EQ(out.empty(), quiet) << out;
      EXPECT_EQ(CorrectScodeP->ErrorKazu, r.errors);
      EXPECT_EQ(CorrectScodeP->WarningKazu, r.warnings);
      const LineOut o = LineOf(e, 1);
      // A failed literal leaves no record, so the kind and value checks do not apply.
      if (r.result != 0) {
        EXPECT_TRUE(o.lits.empty());
        continue;
      }
      ASSERT_EQ(o.lits.size(), 1u);
      EXPECT_EQ(o.lits[0].text, r.text);
      EXPECT_EQ(o.lits[0].value, r.value);
      // A # after = gives the hexadecimal kind. Otherwise a sign, as in =+5 or =-32768, gives the
      // signed narrow kind, and no sign the unsigned one.
      const char* kindA = r.text[1] == '#' ? "Hex LiteralConst" : r.signedKind ? "Dec LiteralConst" : "Dec LiteralDecConst";
      EXPECT_EQ(o.lits[0].kind, Wide(e) ? (r.text[1] == '#' ? "LiteHexConst" : "LiteDecConst") : kindA);
    }
  }
  ResetForRequest({.lang = 0});
}

// The pass runs twice over the same lines: the second run leaves the record the first
// one made, but a record that differs from it in anything is made again (keeping the
// address the pool gave it), and a line never ends with more than one.
TEST(AdrResolveFamily, SecondRunRemakesAChangedLiteral) {
  struct Row {
    const char* what;
    void (*change)(int e);
  };
  // Each row changes one field of the record the first run made, or adds a copy. Every row must
  // end with the same single record at the kept address.
  const Row rows[] = {
      {"nothing", [](int) {}},
      {"the text", [](int e) { EditLine(e, 1, [](auto& ln) { ln.vecLiteral[0].Text = ln.vecLiteral[0].Text.substr(0, 4); }); }},
      {"the value", [](int e) { EditLine(e, 1, [](auto& ln) { ln.vecLiteral[0].Value = 7; }); }},
      {"the word count", [](int e) { EditLine(e, 1, [](auto& ln) { ln.vecLiteral[0].WordKazu = 2; }); }},
      {"the kind", [](int e) {
         if (Wide(e)) {
           // Wide and narrow records name the kind field differently, so this row writes it
           // directly.
           BasicDataP->vecSrcW[1].vecLiteral[0].KindStr = "LiteDecConst";
         } else {
           BasicDataP->vecSrcA[1].vecLiteral[0].DataTypeStrFlag = "Dec LiteralConst";
         }
       }},
      {"character words", [](int e) { EditLine(e, 1, [](auto& ln) { ln.vecLiteral[0].vecCharWord.resize(2); }); }},
      {"the wide copy", [](int e) {
         // Only narrow records hold a wide copy of the text. The remade record must have it empty
         // again, as checked below.
         if (!Wide(e)) BasicDataP->vecSrcA[1].vecLiteral[0].TextW = L"=#0010";
       }},
      {"a second record", [](int e) { EditLine(e, 1, [](auto& ln) { ln.vecLiteral.push_back(ln.vecLiteral[0]); }); }},
  };
  for (const Row& r : rows) {
    for (int e = 0; e < kEngs; ++e) {
      SCOPED_TRACE(std::string(r.what) + " / " + EngName(e));
      ResetForRequest({.lang = 1});
      Load(e, Fixture("LD", "GR1", "=#0010"), kPrgs);
      // The first run makes the record for =#0010.
      Captured([&] { EXPECT_EQ(kCk[e](*CorrectScodeP, 1, 2), 0); });
      // What the pool of the first run left.
      EditLine(e, 1, [](auto& ln) {
        ln.vecLiteral[0].RelAdr = 0x50;
        ln.vecLiteral[0].AbAdr = 0x150;
      });
      r.change(e);
      const std::string out = Captured([&] { EXPECT_EQ(kCk[e](*CorrectScodeP, 1, 2), 0); });
      // The second run prints nothing, whatever was changed.
      EXPECT_EQ(out, "");
      const LineOut o = LineOf(e, 1);
      ASSERT_EQ(o.lits.size(), 1u);
      EXPECT_EQ(o.lits[0].text, "=#0010");
      EXPECT_EQ(o.lits[0].kind, Wide(e) ? "LiteHexConst" : "Hex LiteralConst");
      EXPECT_EQ(o.lits[0].value, 16);
      EXPECT_EQ(o.lits[0].words, 1);
      // =#0010 is no character literal, so it has no character word addresses.
      EXPECT_TRUE(o.lits[0].charAbs.empty());
      EXPECT_EQ(o.lits[0].rel, 0x50);
      EXPECT_EQ(o.lits[0].ab, 0x150);
      EXPECT_EQ(o.second, 0x150);
      if (!Wide(e)) {
        EXPECT_TRUE(BasicDataP->vecSrcA[1].vecLiteral[0].TextW.empty());
      }
    }
  }
  ResetForRequest({.lang = 0});
}

// A character literal takes a record of its own, one word per character.
TEST(AdrResolveFamily, CharacterLiteral) {
  for (int e = 0; e < kEngs; ++e) {
    SCOPED_TRACE(EngName(e));
    ResetForRequest({.lang = 1});
    Load(e, Fixture("LD", "GR1", "='A''B'"), kPrgs);
    // Preset #7777 so that the 0 below shows the check wrote the second word.
    EditLine(e, 1, [](auto& ln) { ln.SecondWord = 0x7777; });
    Captured([&] { EXPECT_EQ(kCk[e](*CorrectScodeP, 1, 2), 0); });
    const LineOut o = LineOf(e, 1);
    ASSERT_EQ(o.lits.size(), 1u);
    // 'A''B' makes three character words: A, the doubled quote as one, and B.
    EXPECT_EQ(o.lits[0].charAbs.size(), 3u);
    EXPECT_EQ(o.second, 0);  // the new record's address until the pool lays it
  }
  ResetForRequest({.lang = 0});
}

// Messages of WP are kept for the replay: kind, line, operand and lines, once each,
// even where a message stands for two faults.
TEST(AdrResolveFamily, WpKeepsItsMessages) {
  // kind pairs 100 with errors, 200 with warnings and 500 with notes in these rows. line is the
  // stored line index, lines holds the stored texts one per printed line, and at is our record's
  // index in the store.
  struct Row {
    const char* text;
    int lang;
    int kind;
    int line;
    std::vector<std::wstring> lines;
    size_t at = 0;  // the records the character check keeps before ours
  };
  const Row rows[] = {
      {"SUB", 1, 200, 1,
       {L"Warning : line 2: The address constant is a name of the outside program. ",
        L"The comet2 might be out of control. Is this your intention? "}},
      {"NOPE", 0, 100, 1,
       {L"エラー： 2 行目： ",
        L"アドレス定数  \"NOPE\"  と一致するラベル又はプログラム名（START アセンブラ命令の左にあるラベル）が存在しない。"}},
      {"#", 1, 100, 0, {L"There is no description at the right side of #. "}},
      {"70000", 1, 500, 1,
       {L"Note : line 2: ", L"The decimal number is out of range. ",
        L"The range of a decimal number is from zerp to 65535.",
        L"When a decimal number exceeds the range, its lower 16-bits is",
        L" saved in a memory. (Spec.of CASL2 2.3 (4)) ", L"When a decimal number is between -32768 and 32767 ",
        L"it is saved in a memory as a binary data in 16 digits. ", L"The 15th bit is a sign bit. (Spec. of Plenkor) "}},
      {"#12345", 1, 100, 1,
       {L"Error : line 2:  \"#12345\"  ", L"A hexadecimal nmuber should be written in four digits. (Spec. 2.3 (4)) ",
        L"It is 5 digits. "}},
      {"x", 0, 100, 1,
       {L"エラー：  \"x\" 2 行目： ", L"アドレス定数の中に小文字がある。 ", L"CASL2 では小文字は使えない。"}, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.text);
    ResetForRequest({.lang = r.lang});
    Load(kWP, Fixture("LD", "GR1", r.text), kPrgs);
    Captured([&] { CkAdrConst20NWP(*CorrectScodeP, 1, 2); });
    // Exactly our record and those before it are stored, each once.
    ASSERT_EQ(MsgStoreP->Records.size(), r.at + 1);
    const TMsgRecW& rec = MsgStoreP->Records[r.at];
    EXPECT_EQ(rec.Kind, r.kind);
    EXPECT_EQ(rec.Line, r.line);
    // The subject is the wide operand text, quoted as the messages quote it.
    EXPECT_EQ(rec.Subject, QuoteW(MbStrToWStr(r.text)));
    // Nine text slots; those past the message's lines must be empty.
    for (size_t i = 0; i < 9; ++i) EXPECT_EQ(rec.Text[i], i < r.lines.size() ? r.lines[i] : L"") << i;
  }
  // The other engines keep none.
  for (int e : {kNW, kNA, kAP}) {
    ResetForRequest({.lang = 1});
    Load(e, Fixture("LD", "GR1", "NOPE"), kPrgs);
    Captured([&] { kCk[e](*CorrectScodeP, 1, 2); });
    EXPECT_TRUE(MsgStoreP->Records.empty()) << EngName(e);
  }
  ResetForRequest({.lang = 0});
}

// A line outside the lines reads as an empty operand and writes nowhere.
TEST(AdrResolveFamily, LineOutsideTheLines) {
  // Lines -1 and 99 lie outside the eight lines. Both read as an empty operand and return -5, the
  // no-known-form code.
  for (int e = 0; e < kEngs; ++e) {
    ResetForRequest({.lang = 1});
    Load(e, Fixture("LD", "GR1", "X"), kPrgs);
    int r1 = 0, r2 = 0;
    Captured([&] {
      r1 = kCk[e](*CorrectScodeP, -1, 2);
      r2 = kCk[e](*CorrectScodeP, 99, 2);
    });
    EXPECT_EQ(r1, -5) << EngName(e);
    EXPECT_EQ(r2, -5) << EngName(e);
  }
  ResetForRequest({.lang = 0});
}

// The lookup: other programs in record order (never the line's own), then the first
// labelled line of the program; a scope answers the same as a lookup without one.
TEST(AdrNameLookup, OrderAndScope) {
  ResetForRequest({.lang = 1});
  // Program 0 and program 2 are both called TWIN; program 1 has a label TWIN twice.
  const std::vector<Src> src = {
      {.label = "TWIN", .op = "START", .words = 1, .ab = 0},  {.op = "END"},
      {.label = "ONE", .op = "START", .words = 1, .ab = 0x10}, {.label = "TWIN", .op = "NOP", .ab = 0x11},
      {.label = "TWIN", .op = "NOP", .ab = 0x12},              {.label = "L", .op = "NOP", .ab = 0x13},
      {.op = "END"},
      {.label = "TWIN", .op = "START", .words = 1, .ab = 0x20}, {.op = "END"},
  };
  const std::vector<Prg> prgs = {{"TWIN", 0, 1, 0}, {"ONE", 2, 6, 0x10}, {"TWIN", 7, 8, 0x20}};
  // One wide and one narrow engine, each with its own lookup.
  for (int e : {kNW, kNA}) {
    SCOPED_TRACE(EngName(e));
    Load(e, src, prgs);
    auto find = [&](int prg, const char* name) {
      return Wide(e) ? FindAdrNameW(prg, MbStrToWStr(name)) : FindAdrNameA(prg, name);
    };
    // Once without and once with a scope for program 1. The answers must match, including those
    // asked of program 0.
    for (int scoped = 0; scoped < 2; ++scoped) {
      std::unique_ptr<AdrNameScope> scope;
      if (scoped) scope = std::make_unique<AdrNameScope>(Wide(e), 1);
      AdrNameHit h = find(1, "TWIN");  // a program comes before a label
      EXPECT_EQ(h.kind, AdrNameKind::kOtherPrg);
      EXPECT_EQ(h.index, 0);
      // Program 0 passes over its own record and finds program 2, at #20.
      h = find(0, "TWIN");  // its own name: the next program of that name
      EXPECT_EQ(h.kind, AdrNameKind::kOtherPrg);
      EXPECT_EQ(h.index, 2);
      EXPECT_EQ(h.address, 0x20);
      h = find(1, "L");
      EXPECT_EQ(h.kind, AdrNameKind::kLabel);
      EXPECT_EQ(h.index, 5);
      EXPECT_EQ(h.address, 0x13);
      h = find(1, "ONE");  // the program's own name: its START line
      EXPECT_EQ(h.kind, AdrNameKind::kLabel);
      EXPECT_EQ(h.index, 2);
      EXPECT_EQ(find(0, "L").kind, AdrNameKind::kNone);  // labels of other programs are not seen
      // -1 names no program, so nothing answers.
      EXPECT_EQ(find(-1, "L").kind, AdrNameKind::kNone);
      // Program 7 lies past the three records, so none is passed over and index 0 answers.
      EXPECT_EQ(find(7, "TWIN").index, 0);
      EXPECT_EQ(find(1, "TWI").kind, AdrNameKind::kNone);  // a name matches whole
      EXPECT_EQ(find(1, "TWINS").kind, AdrNameKind::kNone);
      AdrNameHit l = Wide(e) ? FindLabelW(1, L"TWIN") : FindLabelA(1, "TWIN");
      EXPECT_EQ(l.kind, AdrNameKind::kLabel);
      EXPECT_EQ(l.index, 3);  // the first of the two
    }
  }
  ResetForRequest({.lang = 0});
}

// A keep lends each program its one index for every scope opened while it lives (an
// inner scope of another program hands the outer one back); once it ends, a scope
// builds afresh and sees the names as they are then.
TEST(AdrNameLookup, KeepLendsOneIndexUntilItEnds) {
  ResetForRequest({.lang = 1});
  const std::vector<Src> src = {
      {.label = "TWIN", .op = "START", .words = 1, .ab = 0},  {.op = "END"},
      {.label = "ONE", .op = "START", .words = 1, .ab = 0x10}, {.label = "TWIN", .op = "NOP", .ab = 0x11},
      {.op = "NOP", .ab = 0x12},                               {.label = "L", .op = "NOP", .ab = 0x13},
      {.op = "END"},
  };
  const std::vector<Prg> prgs = {{"TWIN", 0, 1, 0}, {"ONE", 2, 6, 0x10}};
  for (int e : {kNW, kNA}) {
    SCOPED_TRACE(EngName(e));
    Load(e, src, prgs);
    auto find = [&](int prg, const char* name) {
      return Wide(e) ? FindAdrNameW(prg, MbStrToWStr(name)) : FindAdrNameA(prg, name);
    };
    {
      // The keep outlives two rounds of scopes, and both rounds must answer alike.
      const AdrNameKeep keep(Wide(e));
      for (int round = 0; round < 2; ++round) {
        const AdrNameScope one(Wide(e), 1);
        EXPECT_EQ(find(1, "L").index, 5);
        {
          // An inner scope for program 0 opened inside program 1's.
          const AdrNameScope zero(Wide(e), 0);
          EXPECT_EQ(find(0, "TWIN").index, 0);  // its own name: its START line
          EXPECT_EQ(find(0, "L").kind, AdrNameKind::kNone);
        }
        // Once the inner scope ends, program 1's answers come back, with TWIN as program 0.
        EXPECT_EQ(find(1, "TWIN").kind, AdrNameKind::kOtherPrg);
        EXPECT_EQ(find(1, "ONE").index, 2);
      }
    }
    if (Wide(e)) {
      BasicDataP->vecSrcW[5].LabelStr = std::wstring(L"M");
    } else {
      BasicDataP->vecSrcA[5].LabelStr = std::string("M");
    }
    // With or without a new keep, the scope sees M and no longer L, since the old index ended with
    // the first keep.
    for (int kept = 0; kept < 2; ++kept) {
      std::unique_ptr<AdrNameKeep> keep;
      if (kept) keep = std::make_unique<AdrNameKeep>(Wide(e));
      const AdrNameScope one(Wide(e), 1);
      EXPECT_EQ(find(1, "L").kind, AdrNameKind::kNone);
      EXPECT_EQ(find(1, "M").index, 5);
    }
  }
  ResetForRequest({.lang = 0});
}

// A keep of the program names alone, as the pipeline holds one: every lookup answers
// the program names from the one index, first record in order and the asker's own
// record passed over, while each scope reads the labels as they stand when it opens,
// since the pipeline reads a program's labels in that program's own steps.
TEST(AdrNameLookup, KeepOfProgramNamesLeavesLabelsToEachScope) {
  ResetForRequest({.lang = 1});
  const std::vector<Src> src = {
      {.label = "TWIN", .op = "START", .words = 1, .ab = 0},  {.op = "END"},
      {.label = "ONE", .op = "START", .words = 1, .ab = 0x10}, {.label = "L", .op = "NOP", .ab = 0x11},
      {.op = "END"},
      {.label = "TWIN", .op = "START", .words = 1, .ab = 0x20}, {.op = "END"},
  };
  const std::vector<Prg> prgs = {{"TWIN", 0, 1, 0}, {"ONE", 2, 4, 0x10}, {"TWIN", 5, 6, 0x20}};
  for (int e : {kNW, kNA}) {
    SCOPED_TRACE(EngName(e));
    Load(e, src, prgs);
    auto find = [&](int prg, const char* name) {
      return Wide(e) ? FindAdrNameW(prg, MbStrToWStr(name)) : FindAdrNameA(prg, name);
    };
    // Gives the index of the first other program of the name, or -1.
    auto other = [&](int prg, const char* name) {
      return Wide(e) ? OtherPrgNamedW(prg, MbStrToWStr(name)) : OtherPrgNamedA(prg, name);
    };
    auto relabel = [&](const char* label) {
      if (Wide(e)) {
        BasicDataP->vecSrcW[3].LabelStr = MbStrToWStr(label);
      } else {
        BasicDataP->vecSrcA[3].LabelStr = std::string(label);
      }
    };
    for (int kept = 0; kept < 2; ++kept) {
      SCOPED_TRACE(kept);
      // Restore L each round, since the previous round left M.
      relabel("L");
      std::unique_ptr<AdrNameKeep> keep;
      // A keep of program names only, so the labels stay with each scope.
      if (kept) keep = std::make_unique<AdrNameKeep>(Wide(e), AdrKept::kPrgNames);
      // From program 1 the first TWIN is record 0. Program 0 passes over itself to 2, and program
      // 2 finds 0.
      EXPECT_EQ(other(1, "TWIN"), 0);
      EXPECT_EQ(other(0, "TWIN"), 2);
      EXPECT_EQ(other(2, "TWIN"), 0);
      // ONE is only program 1's own name, and L is a label, not a program, so both give -1.
      EXPECT_EQ(other(1, "ONE"), -1);
      EXPECT_EQ(other(0, "L"), -1);
      {
        const AdrNameScope one(Wide(e), 1);
        EXPECT_EQ(find(1, "L").index, 3);
        EXPECT_EQ(find(1, "TWIN").kind, AdrNameKind::kOtherPrg);
        EXPECT_EQ(find(1, "TWIN").index, 0);
      }
      // Relabel while the keep still lives. The next scope must see M all the same.
      relabel("M");
      const AdrNameScope one(Wide(e), 1);
      EXPECT_EQ(find(1, "L").kind, AdrNameKind::kNone);
      EXPECT_EQ(find(1, "M").index, 3);
      const AdrNameHit twin = find(0, "TWIN");  // the other program of its name
      EXPECT_EQ(twin.kind, AdrNameKind::kOtherPrg);
      EXPECT_EQ(twin.index, 2);
    }
  }
  ResetForRequest({.lang = 0});
}

// Every name of a file asked of every program, against a plain walk in the fixed order:
// names that share their first eight bytes, long names, names of two-byte characters, a
// label given twice, names of more labels than a table first makes room for, a name that
// is also a program's.
TEST(AdrNameLookup, AnswersAsAWalkInOrder) {
  ResetForRequest({.lang = 1});
  // Names that share their first eight bytes, long ones and two-byte ones, plus SUB, which a
  // program is also named. 70 more follow.
  std::vector<std::string> names = {"A", "AB", "BA", "ABCDEFGH", "ABCDEFGHI", "ABCDEFGHJ", "ABCDEFGHIJKLMNOPQR",
                                    "ABCDEFGHIJKLMNOPQS", "\x83\x89\x83\x78\x83\x8B", "\x83\x89\x83\x78", "SUB"};
  // L0, L7 and so on up to L483, in steps of 7.
  for (int k = 0; k < 70; ++k) names.push_back("L" + std::to_string(k * 7));
  // Program 0 labels every name once and some twice; program 1 every third name; the
  // last program is called SUB, as a label of program 0 is.
  std::vector<Src> src;
  std::vector<Prg> prgs;
  int ab = 0;
  // Appends a program: START labelled with its name, a NOP per label, an unlabelled NOP and END.
  // Each line but END takes the next address, and the record runs from START to END with START's
  // address.
  auto program = [&](const char* name, const std::vector<std::string>& labels) {
    const int start = static_cast<int>(src.size());
    src.push_back({.label = name, .op = "START", .words = 1, .ab = ab++});
    for (const std::string& l : labels) src.push_back({.label = l.c_str(), .op = "NOP", .words = 1, .ab = ab++});
    src.push_back({.op = "NOP", .words = 1, .ab = ab++});
    src.push_back({.op = "END"});
    prgs.push_back({name, start, static_cast<int>(src.size()) - 1, src[static_cast<size_t>(start)].ab});
  };
  // Program 0 labels every name, and AB, ABCDEFGHI and the ninth name a second time.
  std::vector<std::string> first = names;
  first.insert(first.end(), {names[1], names[4], names[8]});
  std::vector<std::string> third;
  // Program 1 labels names 0, 3, 6 and so on.
  for (size_t k = 0; k < names.size(); k += 3) third.push_back(names[k]);
  program("MAIN", first);
  program("SECOND", third);
  // The last program, SUB, has no labels of its own.
  program("SUB", {});
  std::vector<std::string> asked = names;
  // Adds the program names and near misses: shorter prefixes of longer names, L00 beside L0, and a
  // two-byte prefix of a longer name.
  asked.insert(asked.end(), {"MAIN", "SECOND", "ABCDEFG", "L", "L0", "L00", "ABCDEFGHIJKLMNOPQ", "\x83\x89"});

  // The walk: the first other program of the name, then the first labelled line from
  // the program's START up to its END.
  auto walk = [&](int prg, const std::string& name) {
    // Left as constructed, h is the no-match answer the lookups must equal.
    AdrNameHit h;
    for (size_t j = 0; j < prgs.size(); ++j) {
      // Any program but the asker's own, first in record order, matched by whole name.
      if (static_cast<int>(j) != prg && name == prgs[j].name) return AdrNameHit{AdrNameKind::kOtherPrg, static_cast<int>(j), prgs[j].ab};
    }
    // Starts at START, so a program's own name finds its START line, and stops before END.
    for (int i = prgs[static_cast<size_t>(prg)].start; i < prgs[static_cast<size_t>(prg)].end; ++i) {
      if (name == src[static_cast<size_t>(i)].label) return AdrNameHit{AdrNameKind::kLabel, i, src[static_cast<size_t>(i)].ab};
    }
    return h;
  };
  for (int e : {kNW, kNA}) {
    SCOPED_TRACE(EngName(e));
    Load(e, src, prgs);
    // Once without a keep and once with one; the answers must not change.
    for (int kept = 0; kept < 2; ++kept) {
      std::unique_ptr<AdrNameKeep> keep;
      if (kept) keep = std::make_unique<AdrNameKeep>(Wide(e));
      for (int prg = 0; prg < static_cast<int>(prgs.size()); ++prg) {
        for (const std::string& name : asked) {
          SCOPED_TRACE(testing::Message() << "kept " << kept << ", program " << prg << ", " << name);
          const AdrNameHit want = walk(prg, name);
          const AdrNameHit got = Wide(e) ? FindAdrNameW(prg, MbStrToWStr(name)) : FindAdrNameA(prg, name);
          EXPECT_EQ(got.kind, want.kind);
          EXPECT_EQ(got.index, want.index);
          EXPECT_EQ(got.address, want.address);
          // Gives the first line of the program labelled with the name, or -1. Names of other
          // programs play no part.
          const int line = Wide(e) ? LabelLineW(prg, MbStrToWStr(name)) : LabelLineA(prg, name);
          int wantLine = -1;
          // Same range as the walk, stopping at the first match.
          for (int i = prgs[static_cast<size_t>(prg)].start; i < prgs[static_cast<size_t>(prg)].end && wantLine < 0; ++i) {
            if (name == src[static_cast<size_t>(i)].label) wantLine = i;
          }
          EXPECT_EQ(line, wantLine);
        }
      }
    }
  }
  ResetForRequest({.lang = 0});
}

}  // namespace
