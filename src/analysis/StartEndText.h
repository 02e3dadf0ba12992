// What the START/END passes and their hints share to say a fault: texts kept in both
// character types, numbers and names filled into them, and the heads of TEngineData.
#pragma once
#include <string>

#include "store/CharText.h"
#include "store/CommonBase.h"
#include "store/EngineData.h"
#include "store/MsgKit.h"
#include "store/TextHelpers.h"

namespace setext {

using chtext::Num;
using msg::Con;
using msg::Fill;
using msg::Tx;

// The head of a kind of TEngineData, alone or at a 0-based line.
template <class Ch>
std::basic_string<Ch> Head(MsgKind k) {
  return msg::KindHead<Ch>(*EngineDataP, k);
}
template <class Ch>
std::basic_string<Ch> HeadAt(MsgKind k, int line) {
  return msg::LineHead<Ch>(*EngineDataP, k, line);
}

}  // namespace setext

namespace setext {

// ---- texts that the NH passes share with the line-record engines ----
// %1 the number of START lines, %2 of END lines, %3 the source file name.

// The last END before the last START: [language], one line.
inline constexpr Tx kEndBeforeStart[2] = {
    TX("START アセンブラ命令 の後の行に END アセンブラ命令が必要。"),
    TX("END is expected to be followed after START. "),
};

// The faults of the layout pass, each a list of console lines (%1 the number of
// START lines, %2 of END lines, %3 the source file name).
enum Case20 { kNoStart, kNoLabel, kNoEnd, kEndLabel, kMoreStart, kFewerStart, kOrder1, kOrder2, kCases20 };

// Narrow layout pass (AP, NA): [case][language][line]; NH borrows its Japanese.
inline constexpr Tx k20A[kCases20][2][5] = {
    {{TX("START アセンブラ命令 が どこにもない。 "), TX("START の左に空白が必要。")},
     {TX("START is not found anywhere. "), TX("A space is expected at the left side of the START. ")}},
    {{TX("START アセンブラ命令の左にラベルが必要です。 ")},
     {TX("A label is expected at the left side "
      "of the START assembler instruction. ")}},
    {{TX("END アセンブラ命令 が どこにもない。"), TX("END 命令は、プログラムの終わりを定義する。"),
      TX("END の左には、空白が必要です。")},
     {TX("END is not found anywhere. "), TX("The END instruction defines the end of a program."),
      TX("A space is expected at the left side of the END. ")}},
    {{TX("END アセンブラ命令の左にラベルがある。 "),
      TX("END アセンブラ命令の左のラベルには、"
      "CASL2 仕様上の役目はないので不要である。")},
     {TX("There is a label at the left side of the END "
      "assembler instruction. "
      "It is of no use. ")}},
    {{TX("*(START > END): プログラムが正しく閉じていない。"),
      TX("START アセンブラ命令の個数と END アセンブラ命令の"
      "個数が異なる。 同数のはず。 "),
      TX("START アセンブラ命令 が ファイル(%3 ) の中に"
      "全部で %1 個ある。 "),
      TX("END アセンブラ命令 が ファイル(%3 ) の中に全部で %2 個ある。 ")},
     {TX("(START > END): The program is not correctly closed. "),
      TX("The number of the START assembler instructions is "
      "different from that of the END's. "),
      TX("They should be the same. "),
      TX("There are %1 START assembler instructions "
      "in %3. "),
      TX("There are %2 END assembler instructions "
      "in %3. ")}},
    {{TX("(START < END): プログラムが正しく閉じていない。 "),
      TX("START アセンブラ命令の個数と END アセンブラ命令の個数が異なる。 "), TX("同数のはず。"),
      TX("START アセンブラ命令 が ファイル( %3 ) の中に全部で %1 個ある。 "),
      TX("END アセンブラ命令 が ファイル( %3 ) の中に全部で %2 個ある。 ")},
     {TX("(START < END): The program is not correctly closed. "),
      TX("There is a differece in number between START and END. "),
      TX("They should be the same in a program. "),
      TX("There are %1 START assembler instructions "
      "in %3. "),
      TX("There are %2 END assembler instructions "
      "in %3. ")}},
    {{TX("START と END アセンブラ命令 が逆順。 ")},
     {TX("START and END are out of order. "), TX("END should follow START.")}},
    {{TX("START と END アセンブラ命令 が逆順。 ")},
     {TX("START and END are out of order. "), TX("START should be followed by END.")}},
};

// The narrow missing-RET warning, one line after the warning head: [language].
// English: %1 the program's number, %2 its suffix; Japanese: %1 the number.
inline constexpr Tx kNoRetA[2] = {
    TX("%1 番目のプログラム： "
    "RET 命令が一つもない。 暴走の可能性が大きい。 "
    "あるいは、無限ループに入り、実行が終了しない。"
    "意図的でなければ修正が必要です。 "
    "あるいは、RET の 右 又は 左 に空白が必要です。 "),
    TX("The %1%2"
    "program: "
    "There is not any RET opcode at all there. "
    "It may run out of control. "
    "It may go into an infinite loop. "
    "Is this your intention? "
    "If not, you should add the code. "
    "A space is expected at the both sides of RET. "),
};
// The suffix after the number: by the program's position, not by the number.
inline constexpr Tx kRetSuffix[4] = {TX("st "), TX("nd "), TX("rd "), TX("th ")};
inline const char* RetSuffixA(int k) { return kRetSuffix[k >= 0 && k < 3 ? k : 3].a(); }

}  // namespace setext
