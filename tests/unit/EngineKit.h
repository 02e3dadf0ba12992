// What the test kits of the engine folders share: the member columns of a family's
// table, the engines with line records, console texts as UTF-8, a fixture that starts
// each test as a fresh request, lines and programs loaded into every engine's store, and the
// console captured around a call. Each folder's kit brings these names in with
// `using` and adds only what its own members need.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/CodePage.h"
#include "platform/Console.h"
#include "shell/RequestReset.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/Engines.h"
#include "store/MsgStore.h"
#include "store/TextHelpers.h"

namespace enginekit {

// The columns of a family's table, for a kit to take in whole (`using namespace`).
namespace columns {

// One column per member: NW stands for NaW and NWW, which share every member.
enum Eng { kNW, kWP, kNA, kAP, kNH, kEngs };
inline const char* EngName(int e) {
  static const char* const kNames[kEngs] = {"NW", "WP", "NA", "AP", "NH"};
  return kNames[e];
}
inline bool Wide(int e) { return e == kNW || e == kWP; }
inline bool Heap(int e) { return e == kWP || e == kAP; }

// A number per column; Each when the engines agree.
using Ints = std::array<int, kEngs>;
inline Ints Each(int v) { return Ints{v, v, v, v, v}; }

}  // namespace columns

// Every engine with line records by its id, in the order of the expectation columns
// of the families that tell NWW and NaW apart.
struct RecordEng {
  const char* name;
  EngineId id;
  bool wide;
};
inline constexpr RecordEng kRecordEngs[] = {
    {"NWW", kEngNWW, true}, {"NaW", kEngNaW, true}, {"WP", kEngWP, true}, {"AP", kEngAP, false}, {"NA", kEngNA, false},
};

// Texts and the console, for a kit to take in whole (`using namespace`).
namespace texts {

// Console text as a capture shows it, of CP932 or of wide literals.
inline std::string U8(const std::string& cp932) { return plat::Cp932ToUtf8(cp932); }
inline std::string U8(const std::wstring& wide) { return plat::WideToUtf8(wide); }
inline std::string A(const std::wstring& w) { return plat::WideToCp932(w); }
inline std::wstring W(const std::string& cp932) { return plat::Cp932ToWide(cp932); }
// The narrow stores take CP932 text as it is.
inline std::string Same(std::string s) { return s; }

// Runs f with the console captured; the text as UTF-8.
template <class F>
std::string Captured(F&& f) {
  plat::ConCapture cap;
  f();
  plat::ConFlush();
  return cap.Text();
}

// What the replay of the stored records prints.
inline std::string Replay() {
  plat::ConCapture cap;
  DspStoredMsg();
  return cap.Text();
}

}  // namespace texts

using namespace columns;
using namespace texts;

// What a test expects of a kept message record; a field left unset is not looked at.
struct WantRec {
  std::optional<int> kind{};
  std::optional<int> line{};
  std::optional<int> otherLine{};
  std::optional<int> prgNr{};
  std::optional<int> constIndex{};
  std::optional<std::wstring> head{};
  std::optional<std::wstring> subject{};
  std::vector<std::optional<std::wstring>> text{};  // Text[0], Text[1], ... in turn; an unset one is skipped
};

inline void ExpectRecord(const TMsgRecW& rec, const WantRec& want) {
  if (want.kind) {
    EXPECT_EQ(rec.Kind, *want.kind);
  }
  if (want.line) {
    EXPECT_EQ(rec.Line, *want.line);
  }
  if (want.otherLine) {
    EXPECT_EQ(rec.OtherLine, *want.otherLine);
  }
  if (want.prgNr) {
    EXPECT_EQ(rec.PrgNr, *want.prgNr);
  }
  if (want.constIndex) {
    EXPECT_EQ(rec.ConstIndex, *want.constIndex);
  }
  if (want.head) {
    EXPECT_EQ(rec.Head, *want.head);
  }
  if (want.subject) {
    EXPECT_EQ(rec.Subject, *want.subject);
  }
  for (size_t k = 0; k < want.text.size(); ++k) {
    if (want.text[k]) {
      EXPECT_EQ(rec.Text[k], *want.text[k]) << "Text[" << k << "]";
    }
  }
}

// A kit's request options in language `lang`.
inline RequestReset InLang(RequestReset opts, int lang) {
  opts.lang = lang;
  return opts;
}

// A fresh request with the kit's options `opts` before each test, in language upLang,
// and after it, in language 0.
template <RequestReset opts, int upLang>
class RequestFixture : public ::testing::Test {
 protected:
  void SetUp() override { ResetForRequest(InLang(opts, upLang)); }
  void TearDown() override { ResetForRequest(InLang(opts, 0)); }
};

// Text, CP932 or wide, as records of character type Ch hold it.
template <class Ch>
std::basic_string<Ch> TextAs(const std::string& cp932) {
  if constexpr (sizeof(Ch) == 1) {
    return cp932;
  } else {
    return MbStrToWStr(cp932);
  }
}
template <class Ch>
std::basic_string<Ch> TextAs(const std::wstring& w) {
  if constexpr (sizeof(Ch) == 1) {
    return A(w);
  } else {
    return w;
  }
}

// Text, CP932 or wide, as a line record of either width holds it.
template <class Rec>
typename Rec::Str As(const std::string& cp932) {
  return TextAs<typename Rec::Str::value_type>(cp932);
}
template <class Rec>
typename Rec::Str As(const std::wstring& w) {
  return TextAs<typename Rec::Str::value_type>(w);
}

// Where the loaders put a file: the wide line and program records (NaW, NWW, WP), the
// narrow ones (AP, NA), or both; and whether a line given as text is also the working
// text, as the pre-pass leaves it, or only the text as read.
struct LoadHow {
  bool wide = true;
  bool narrow = true;
  bool work = true;
};
inline constexpr LoadHow kWideOnly{.narrow = false};
inline constexpr LoadHow kNarrowOnly{.wide = false};
// The records of one width.
inline constexpr LoadHow OfWidth(bool wide) { return wide ? kWideOnly : kNarrowOnly; }

// Each line into the line records `how` names, after those already there;
// fill(record, line, index) sets the fields a test needs (index: the line's number).
template <class In, class Fill>
void LoadLines(const std::vector<In>& lines, LoadHow how, Fill fill) {
  auto put = [&](auto& recs) {
    for (const In& l : lines) {
      const int i = static_cast<int>(recs.size());
      fill(recs.emplace_back(), l, i);
    }
  };
  if (how.wide) put(BasicDataP->vecSrcW);
  if (how.narrow) put(BasicDataP->vecSrcA);
}

// Lines given as text (CP932 or wide): each as read, and as the working text too when
// `how` says so.
template <class Text>
void LoadTexts(const std::vector<Text>& lines, LoadHow how) {
  LoadLines(lines, how, [work = how.work](auto& r, const Text& l, int) {
    using Rec = std::remove_reference_t<decltype(r)>;
    r.SrcStr = As<Rec>(l);
    if (work) r.WorkStr = As<Rec>(l);
  });
}
inline void LoadLines(const std::vector<std::wstring>& lines, LoadHow how) { LoadTexts(lines, how); }
inline void LoadLines(const std::vector<std::string>& lines, LoadHow how) { LoadTexts(lines, how); }

// A program as its record holds it.
struct PrgIn {
  int start;              // its START line
  int end;                // its END line
  std::string name = "";  // CP932
  int ab = 0;             // its first absolute address
  bool called = false;
};

// The programs into the program records `how` names, after those already there; the
// records' number as the file's.
inline void LoadPrgs(const std::vector<PrgIn>& prgs, LoadHow how) {
  auto put = [&](auto& recs) {
    for (const PrgIn& p : prgs) {
      auto& r = recs.emplace_back();
      r.StartLine = p.start;
      r.EndLine = p.end;
      r.PrgName = TextAs<typename decltype(r.PrgName)::value_type>(p.name);
      r.AbAdrAtStart = p.ab;
      r.IsCalled = p.called;
    }
  };
  if (how.wide) put(BasicDataP->vecPrgW);
  if (how.narrow) put(BasicDataP->vecPrgA);
  const size_t count = how.wide ? BasicDataP->vecPrgW.size() : BasicDataP->vecPrgA.size();
  BasicDataP->SetPrgKazuInFile(static_cast<int>(count));
}

// Programs given line by line, laid one after another from line 0 into the line records
// `how` names: fill(record, line, program, place in the program). What it answers are
// the programs' spans (START: the first line, END: the last), for LoadPrgs.
template <class In, class Fill>
std::vector<PrgIn> LayPrgs(const std::vector<std::vector<In>>& prgs, LoadHow how, Fill fill) {
  struct Place {
    const In* line;
    int prg;
    int k;
  };
  std::vector<Place> places;
  std::vector<PrgIn> spans;
  for (size_t p = 0; p < prgs.size(); ++p) {
    const int first = static_cast<int>(places.size());
    for (size_t k = 0; k < prgs[p].size(); ++k) {
      places.push_back({&prgs[p][k], static_cast<int>(p), static_cast<int>(k)});
    }
    spans.push_back({first, static_cast<int>(places.size()) - 1});
  }
  LoadLines(places, how, [&fill](auto& r, const Place& at, int) { fill(r, *at.line, at.prg, at.k); });
  return spans;
}

// The lines as NH rows (CP932, at most 80 bytes each) from row 0 of `rows` (the rows
// the checks read, or those the reader fills); with `endRow` the row after them is the
// 0xFF row that ends the file.
template <class Text>
void PutNhRows(const std::vector<Text>& lines, bool endRow, char (*rows)[81] = BasicDataP->ChHLine) {
  for (size_t i = 0; i < lines.size() && i < static_cast<size_t>(kNhLines); ++i) {
    std::strncpy(rows[i], TextAs<char>(lines[i]).c_str(), 80);
    rows[i][80] = '\0';
  }
  if (endRow && lines.size() <= static_cast<size_t>(kNhLines)) rows[lines.size()][0] = '\xFF';
}
inline std::wstring NhRow(int line) { return W(BasicDataP->ChHLine[line]); }

// NH program 0 in the checking object: its START line, its first DC or DS line, its END line.
inline void SetNhPrg0(int start, int def, int end) {
  CorrectScodeP->StartLineList[0] = start;
  CorrectScodeP->DefLineList[0] = def;
  CorrectScodeP->EndLineList[0] = end;
}

// Operands 1 to N (CP932, each with the comma that followed it) into a line record,
// and the operand field as they stand together: in the AP/WP buffers when `heap`,
// else in the plain fields. conv turns CP932 into the record's text.
template <std::size_t N, class Line, class Str>
void PutRecordOps(Line& ln, const std::array<std::string, N>& ops, bool heap, Str (*conv)(std::string)) {
  Str field;
  for (int k = 1; k <= static_cast<int>(N); ++k) {
    Str s = conv(ops[static_cast<std::size_t>(k - 1)]);
    field += s;
    (heap ? ln.OprndChHP(k) : ln.OprndChH(k)) = s;
  }
  (heap ? ln.OprndComChHP : ln.OprndComChH) = field;
}

// The copies of operands 1 to N that the AP and WP members take out of their buffers.
template <std::size_t N, class Line, class Str>
void PutOprndStrs(Line& ln, const std::array<std::string, N>& ops, Str (*conv)(std::string)) {
  static_assert(N <= 4, "a line has four operands at most");
  const std::array strs{&ln.Oprnd1Str, &ln.Oprnd2Str, &ln.Oprnd3Str, &ln.Oprnd4Str};
  for (std::size_t k = 0; k < N; ++k) *strs[k] = conv(ops[k]);
}

// Operands 1 to N into NH row `line` of the checking object, the field as they stand
// together in column 0, and the opcode.
template <std::size_t N>
void PutNhOps(int line, const std::array<std::string, N>& ops, const std::string& opcode) {
  TCorrectScode& cs = *CorrectScodeP;
  std::string field;
  for (std::size_t k = 1; k <= N; ++k) {
    std::snprintf(cs.OprndChH[line][k], sizeof cs.OprndChH[line][k], "%s", ops[k - 1].c_str());
    field += ops[k - 1];
  }
  std::snprintf(cs.OprndChH[line][0], sizeof cs.OprndChH[line][0], "%s", field.c_str());
  std::snprintf(cs.OpChH[line], sizeof cs.OpChH[line], "%s", opcode.c_str());
}

// What a line holds after a check: operands 1 to N (CP932) and its words.
template <std::size_t N>
struct LineOut {
  std::array<std::string, N> ops;
  int first = 0;
  int second = 0;
  int words = 0;
  int count = 0;
};

template <std::size_t N, class Line, class Str>
LineOut<N> ReadRecord(Line& ln, bool heap, std::string (*conv)(Str)) {
  LineOut<N> out;
  for (int k = 1; k <= static_cast<int>(N); ++k) {
    out.ops[static_cast<std::size_t>(k - 1)] = conv((heap ? ln.OprndChHP(k) : ln.OprndChH(k)).str());
  }
  out.first = ln.FirstWord;
  out.second = ln.SecondWord;
  out.words = ln.word_kazu;
  out.count = ln.OprndKazu;
  return out;
}

// Line `line` as engine e holds it.
template <std::size_t N>
LineOut<N> GetLine(int e, int line) {
  if (Wide(e)) return ReadRecord<N>(BasicDataP->vecSrcW[static_cast<std::size_t>(line)], Heap(e), &WCsToMbStr);
  if (e != kNH) return ReadRecord<N>(BasicDataP->vecSrcA[static_cast<std::size_t>(line)], Heap(e), &Same);
  const TCorrectScode& cs = *CorrectScodeP;
  LineOut<N> out;
  for (std::size_t k = 1; k <= N; ++k) out.ops[k - 1] = cs.OprndChH[line][k];
  out.first = cs.FirstWordN[line];
  out.second = cs.SecondWordN[line];
  out.words = cs.word_kazu[line];
  out.count = cs.OprndKazuN[line];
  return out;
}

}  // namespace enginekit
