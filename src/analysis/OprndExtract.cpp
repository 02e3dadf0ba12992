// Presetting word counts, operand counts and machine words by the mnemonic, before the
// operand checks. One walk serves the four engines; what differs (where a DC line goes,
// whether POP and DS set the word count, the texts of an unknown mnemonic and the
// record of WP) is in the tables and flags beside it.
#include "analysis/OprndExtract.h"

#include <cassert>
#include <cstdint>
#include <string_view>

#include "analysis/DirectiveHooks.h"
#include "analysis/FieldText.h"
#include "analysis/MnemonicKeys.h"
#include "analysis/OpNumber.h"
#include "analysis/OprndCore.h"
#include "analysis/OprndTrim.h"
#include "analysis/SplitFields.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/MsgKit.h"

namespace {

enum class Preset { LeftToCheck, AdrOnly, Dc, OneWordOneOprnd, NoOprnd, Macro, Start };

struct MnemonicPreset {
  std::string_view op;
  Preset preset;
};

// In the order they are compared.
constexpr MnemonicPreset kPresets[] = {
    {"LD", Preset::LeftToCheck},    {"ST", Preset::LeftToCheck},    {"LAD", Preset::LeftToCheck},
    {"ADDA", Preset::LeftToCheck},  {"ADDL", Preset::LeftToCheck},  {"SUBA", Preset::LeftToCheck},
    {"SUBL", Preset::LeftToCheck},  {"AND", Preset::LeftToCheck},   {"OR", Preset::LeftToCheck},
    {"XOR", Preset::LeftToCheck},   {"SLA", Preset::LeftToCheck},   {"SRA", Preset::LeftToCheck},
    {"SLL", Preset::LeftToCheck},   {"SRL", Preset::LeftToCheck},   {"CPA", Preset::LeftToCheck},
    {"CPL", Preset::LeftToCheck},   {"JPL", Preset::AdrOnly},       {"JMI", Preset::AdrOnly},
    {"JNZ", Preset::AdrOnly},       {"JZE", Preset::AdrOnly},       {"JOV", Preset::AdrOnly},
    {"JUMP", Preset::AdrOnly},      {"CALL", Preset::AdrOnly},      {"PUSH", Preset::AdrOnly},
    {"SVC", Preset::AdrOnly},       {"DC", Preset::Dc},             {"POP", Preset::OneWordOneOprnd},
    {"DS", Preset::OneWordOneOprnd}, {"RPUSH", Preset::NoOprnd},    {"RPOP", Preset::NoOprnd},
    {"RET", Preset::NoOprnd},       {"NOP", Preset::NoOprnd},       {"END", Preset::NoOprnd},
    {"IN", Preset::Macro},          {"OUT", Preset::Macro},         {"START", Preset::Start},
};

constexpr size_t kPresetCount = sizeof kPresets / sizeof kPresets[0];

// The mnemonics packed, so that a line's opcode is looked up by comparing numbers.
constexpr MnemonicKeys<kPresetCount> kPresetKeys([](size_t i) { return kPresets[i].op; });

constexpr PlaceByOpNumber kPresetByNr(kPresetKeys);

// A line the opcode check numbered is looked up by its number.
template <class Line>
const MnemonicPreset* FindPreset(const Line& ln) {
  const int at = ln.OpNr != 0 ? kPresetByNr[ln.OpNr] : kPresetKeys.IndexOf(ln.OpStr.view());
  assert(at == kPresetKeys.IndexOf(ln.OpStr.view()) && "the opcode changed after it was numbered");
  return at < 0 ? nullptr : &kPresets[at];
}

enum DcRoute { kDcNWCS, kDcNWP, kDcPassOver };

// The engine's own part of the walk.
struct ExtractFlavour {
  DcRoute dc;
  bool popSetsWordKazu;  // NA leaves the word count of POP and DS as it was
  int msgRow;            // row of kUnknownOpMsg
  bool keepsRecord;
};

constexpr ExtractFlavour kFlavourNW = {kDcNWCS, true, 0, false};
constexpr ExtractFlavour kFlavourWP = {kDcNWP, true, 0, true};
constexpr ExtractFlavour kFlavourAP = {kDcPassOver, true, 0, false};
constexpr ExtractFlavour kFlavourNA = {kDcPassOver, false, 1, false};

// An unknown mnemonic: [NW/WP/AP, NA][language]; %1 the line index, %2 the opcode,
// %3 the opcode quoted.
const msg::Tx kUnknownOpMsg[2][2] = {
    {TX("Prg Error: line=%1: %3: 該当する OP code が存在しない。"),
     TX("Prg Error: line= %1: There does not exist an op code of %2 in casl2.")},
    {TX("Prg. Error: line=%1: %3: 該当する OP code が存在しない。"),
     TX("Prg. Error: line= %1: %3 is not an op code defined in casl2. ")},
};

// The two text lines of the WP record of that report, [language].
const msg::Tx kUnknownOpRecord[2][2] = {
    {TX("%3: "), TX("該当する OP code が存在しない。")},
    {TX("There does not exist an op code of %2 in casl2."), TX("")},
};

template <class Ch>
std::basic_string<Ch> FillOp(const msg::Tx& pattern, int line, const std::basic_string<Ch>& op,
                             const std::basic_string<Ch>& quoted) {
  return msg::Fill(pattern.Get<Ch>(), {oprnd::Num<Ch>(line), op, quoted});
}

template <class E>
void ReportUnknownOp(const ExtractFlavour& f, int line, const typename E::Str& op) {
  using Ch = typename E::Char;
  using Str = typename E::Str;
  int lang = msg::Col(*BasicDataP);
  Str quoted;
  if constexpr (E::wide) {
    quoted = QuoteW(op);
  } else {
    quoted = QuoteLocA(op);
  }
  Str text = FillOp<Ch>(kUnknownOpMsg[f.msgRow][lang], line, op, quoted);
  if constexpr (E::wide) {
    if (f.keepsRecord) {
      msg::Report(*CorrectScodeP, MsgKind::Error, E::Con(), text,
                  msg::Record(*BasicDataP, kMsgPrgError, 6, line, quoted,
                              {FillOp<Ch>(kUnknownOpRecord[lang][0], line, op, quoted),
                               FillOp<Ch>(kUnknownOpRecord[lang][1], line, op, quoted)}));
      return;
    }
  }
  msg::Report(*CorrectScodeP, MsgKind::Error, E::Con(), text);
}

template <class E>
void SetComFromOprndCom(int line) {
  if constexpr (E::wide) {
    SetComFromOprndComW(line);
  } else {
    SetComFromOprndComA(line);
  }
}

template <class E>
int ExtractAllOprnds(int prg, const ExtractFlavour& f) {
  int from = 0, to = 0;
  if (!PrgLines<E>(prg, from, to)) return 0;
  auto& lines = E::Lines();
  for (int i = from; i < to; ++i) {
    if (lines[i].OpStr.empty()) continue;
    const MnemonicPreset* found = FindPreset(lines[i]);
    if (found == nullptr) {
      ReportUnknownOp<E>(f, i, lines[i].OpStr.str());
      return -1;
    }
    switch (found->preset) {
      case Preset::LeftToCheck:
      case Preset::Macro:
        break;
      case Preset::AdrOnly:
        lines[i].word_kazu = 2;
        break;
      case Preset::Dc:
        if (f.dc == kDcNWCS) CallUp(TheDirectiveHooks().dcCharConstsNW, "OprndAtDCtoChH_NWCS", *CorrectScodeP, i);
        if (f.dc == kDcNWP) CallUp(TheDirectiveHooks().dcCharConstsWP, "OprndAtDCtoChH_NWP", *CorrectScodeP, i);
        break;
      case Preset::OneWordOneOprnd:
        SetComFromOprndCom<E>(i);
        lines[i].OprndKazu = 1;
        if (f.popSetsWordKazu) lines[i].word_kazu = 1;
        lines[i].SecondWord = 0;
        break;
      case Preset::NoOprnd:
        SetComFromOprndCom<E>(i);
        lines[i].OprndKazu = 0;
        lines[i].word_kazu = 1;
        break;
      case Preset::Start:
        lines[i].OprndKazu = 0;
        lines[i].word_kazu = 1;
        lines[i].FirstWord = 0;
        lines[i].SecondWord = 0;
        break;
    }
  }
  return 0;
}

}  // namespace

int ExtractAllOprndsNWCS(int prg) { return ExtractAllOprnds<EngineNWW>(prg, kFlavourNW); }
int ExtractAllOprndsNWP(int prg) { return ExtractAllOprnds<EngineWP>(prg, kFlavourWP); }
int ExtractAllOprndsAP_CS(int prg) { return ExtractAllOprnds<EngineAP>(prg, kFlavourAP); }
int ExtractAllOprndsNA10CS(int prg) { return ExtractAllOprnds<EngineNA>(prg, kFlavourNA); }

// The placement of DC and DS before END is checked by the NH opcode pass only; these
// engines accept any order.
int DetDefLineNW(int) { return 0; }
int DetDefLineNACS(int) { return 0; }
