#include "machine/OsSvc.h"

#include <ostream>
#include <string>

#include "machine/MachineText.h"
#include "platform/CodePage.h"
#include "platform/Console.h"
#include "platform/Locale.h"
#include "store/MsgKit.h"
#include "store/TextHelpers.h"

namespace {

// [language]: 0 Japanese, 1 English.
const char* const kOutHead[2] = {
    "OS: マクロ命令( OUT )による出力 ",
    "OS: Output by a Macro Instruction of OUT. ",
};

const char* const kInPrompt[2] = {
    "OS: 文字を入力してください。 \n"
    "マクロ命令( IN )による入力要求。\n"
    "Enter キイ を押す 又は CTRL + Z を押す と 入力終了。 \n",
    "OS: Input some letters from your keyboard. \n"
    "(Input Requirement by a Macro Instruction of IN) \n"
    "Press Enter key or Ctrl + Z Keys at the end of your input. \n",
};

// IN met the end of an input that has ended for good (a pipe or a file): every
// later IN would meet it at once, so the run ends here.
const char* const kInEndedMsg[2] = {
    "OS: 入力が終わっているので、マクロ命令( IN )で文字を読み込めません。実行を中止しました。\n",
    "OS: The input has come to its end, so the Macro Instruction of IN cannot read any more letters. "
    "The comet2 has been terminated.\n",
};

// %1 the service number in decimal.
const char* const kSvcNopMsg[2] = {
    "svc %1 は仕様に記述がないので、NOP と同じ動作をするものとした。 ",
    "%1 works as NOP does. "
    "Because there is no description about %1 "
    "in Spec.of CASL2. ",
};

constexpr size_t kInBytes = 256;  // bytes taken from one typed line
constexpr size_t kInChars = 256;  // characters stored

// The longest head of the line within `room` bytes that ends between characters,
// so a double-byte character is never split.
size_t CharBoundaryCut(const std::string& s, size_t room) {
  size_t i = 0;
  while (i < s.size()) {
    const size_t len = plat::Cp932Step(s, i);
    if (i + len > room) break;
    i += len;
  }
  return i;
}

bool Unshowable(unsigned u) {
  if (u < 0x20) return u != '\t' && u != '\n';
  return (u >= 0x7F && u <= 0x9F) || (u >= 0xD800 && u <= 0xDFFF) || u == 0xFFFE || u == 0xFFFF;
}

// Words as the terminal can show them: surrogate pairs stay together, control
// codes and lone surrogates become U+FFFD so they cannot upset later output.
std::wstring ShowableText(const std::wstring& units) {
  std::wstring out;
  out.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    const unsigned u = static_cast<unsigned>(units[i]);
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size()) {
      const unsigned lo = static_cast<unsigned>(units[i + 1]);
      if (lo >= 0xDC00 && lo <= 0xDFFF) {
        out.push_back(units[i]);
        out.push_back(units[i + 1]);
        ++i;
        continue;
      }
    }
    out.push_back(Unshowable(u) ? static_cast<wchar_t>(0xFFFD) : units[i]);
  }
  return out;
}

void OsOut(Tcomet2& m, int lang) {
  plat::SetUserLocale();
  plat::ConA() << "\n" << kOutHead[lang] << "\n";
  const int count = m.Mry[static_cast<size_t>(m.GR[2] & 0xFFFF)] & 0xFFFF;
  const int from = m.GR[1] & 0xFFFF;
  std::wstring units;
  // The buffer ends with memory even when the length word says more.
  for (int k = 0; k < count && from + k < kMryCells; ++k) {
    units.push_back(static_cast<wchar_t>(m.Mry[static_cast<size_t>(from + k)] & 0xFFFF));
  }
  plat::ConW() << ShowableText(units);
  plat::ConA() << "\n";
  // On the screen before the program goes on, even if it then runs until it is stopped.
  plat::ConFlush();
}

}  // namespace

int OsIn(Tcomet2& m) {
  const int lang = msg::Col(m.LangFlag);
  plat::ConA() << "\n" << kInPrompt[lang];
  // What an earlier prompt left unread on its line is not this input. One byte past
  // the limit tells whether the last double-byte character fits.
  std::string line;
  const bool typed = plat::ConGetInputLine(line, kInBytes + 2);
  line.resize(CharBoundaryCut(line, kInBytes));

  plat::SetUserLocale();
  std::wstring text = MbStrToWStr(line);
  if (text.size() > kInChars) text.resize(kInChars);

  const int from = m.GR[1] & 0xFFFF;
  size_t stored = text.size();
  const size_t room = static_cast<size_t>(kMryCells - from);
  if (stored > room) stored = room;  // the characters that fit before the end of memory
  m.Mry[static_cast<size_t>(m.GR[2] & 0xFFFF)] = static_cast<int32_t>(stored);
  for (size_t k = 0; k < stored; ++k) {
    m.Mry[static_cast<size_t>(from) + k] = static_cast<int32_t>(static_cast<unsigned>(text[k]) & 0xFFFFu);
  }
  if (!typed) {
    plat::ConA() << kInEndedMsg[lang];
    return kSvcEndsRun;
  }
  return 0;
}

int OsSvc(Tcomet2& m, int n) {
  const int lang = msg::Col(m.LangFlag);
  n &= 0xFFFF;
  if (n == 1) return OsIn(m);
  if (n == 2) {
    OsOut(m, lang);
    return 0;
  }
  plat::ConA() << msg::Fill(kSvcNopMsg[lang], {mtext::Dec(n)});
  return 0;
}
