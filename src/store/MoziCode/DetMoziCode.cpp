// Deciding the encoding of a source file: the byte-order mark first, then, for a file
// without one, Shift-JIS or UTF-8 by counting byte classes. The wide engines' detection
// prints and keeps what it found; the narrow reader asks the same question silently.
#include <iterator>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Console.h"
#include "platform/Files.h"
#include "platform/Locale.h"
#include "store/BasicData.h"
#include "store/EngineData.h"
#include "store/MoziCode/MoziCode.h"
#include "store/MsgKit.h"
#include "store/ReadSrc.h"
#include "store/ReadSrcScan.h"
#include "store/TextHelpers.h"

namespace {

// What the detection says besides the reading line, in one language; no counter counts it.
const char* const kNoName = "fname is empty.";
const char* const kBomNotOpened = "Error: Fail to open %1.";
const char* const kNotOpened = "Fail to open %1.";
const char* const kByteClasses = "MoziKazu(ascii, sjis, non)=(%1, %2, %3)";

void SetNames(TMoziCode& mc, const char* name, const wchar_t* nameW) {
  mc.MoziCodeName = name;
  mc.MoziCodeNameW = nameW;
}

// The simple-title index also switches the byte counting off; a value out of range
// is mended to 0 where it is stored.
int SimpleTitleIndex() {
  int& idx = BasicDataP->SimpleTitleIndex;
  if (idx < 0 || idx > 1) idx = 0;
  return idx;
}

// The rows of the byte-order mark, the last one for a file without a mark. A file
// shorter than a mark has no mark.
struct BomRow {
  std::string_view mark;
  const char* name;
  const wchar_t* nameW;
  int codePage;
  int kind;
  const char* hex;
};
constexpr BomRow kBomRows[] = {
    {"\xEF\xBB\xBF", "utf-8 with bom(EF BB BF)", L"utf-8 with bom(EF BB BF)", 65001, 3, "EFBBBF"},
    {"\xFF\xFE", "utf-16 le(FF FE)", L"utf-16 le(FF FE)", 1200, 2, "FFFE"},
    {"\xFE\xFF", "utf-16 be(FE FF)", L"utf-16 be(FE FF)", 1201, 2, "FEFF"},
    {"", "utf-8 or sjis", L"utf-8 or sjis", 0, 0, ""},
};

// The row of a file beginning with these bytes (any number of them).
const BomRow& BomRowOf(std::string_view head) {
  for (const BomRow& row : kBomRows) {
    if (head.substr(0, row.mark.size()) == row.mark) return row;
  }
  return kBomRows[std::size(kBomRows) - 1];
}

struct MoziKazu {
  int ascii = 0, sjis = 0, non = 0;
};

// The lead-byte ranges are narrower than CP932's on purpose: half-width katakana and
// 0x98 to 0x9F count against Shift-JIS, so a UTF-8 file is rarely taken for one.
MoziKazu CountMoziKazu(std::string_view bytes) {
  MoziKazu k;
  for (size_t i = 0; i < bytes.size(); ++i) {
    unsigned b = static_cast<unsigned char>(bytes[i]);
    if (b <= 0x7E) {
      // Runs of ASCII, the bulk of a source, are passed over many bytes at a time.
      const size_t run = i;
      i = AsciiRunEnd(bytes, i);
      k.ascii += static_cast<int>(i - run);
      if (i == bytes.size()) break;
      b = static_cast<unsigned char>(bytes[i]);
    }
    if ((b >= 0x80 && b <= 0x97) || (b >= 0xE0 && b <= 0xFC)) {
      ++k.sjis;
      ++i;  // the trail byte is not classified
    } else {
      ++k.non;
    }
  }
  return k;
}

}  // namespace

std::string DetBOM_MzC(const std::string& fname) {
  plat::SetUserLocale();
  if (fname.empty()) {
    msg::Note(plat::ConA(), std::string_view(kNoName));
    return std::string();
  }
  std::string bytes;
  const plat::FileRead read = plat::ReadFileHead(fname, 3, bytes);
  if (read != plat::FileRead::Ok) {
    // A file that opened but does not read is reported once, by the reader.
    if (read == plat::FileRead::NotFound) {
      msg::Note(plat::ConA(), msg::Fill(kBomNotOpened, {plat::NarrowName(fname)}));
    }
    return std::string();
  }
  plat::ConA() << std::endl;

  TMoziCode& mc = *MoziCodeP;
  const BomRow& row = BomRowOf(bytes);
  SetNames(mc, row.name, row.nameW);
  mc.CodePage = row.codePage;
  mc.MoziCodeKind = row.kind;
  mc.BomHexStr = row.hex;
  return mc.BomHexStr;
}

namespace {

// The bytes read go to `keep`, when given, for the reader that follows.
int DetSjis(const std::string& fname, TEngineData* keep) {
  plat::SetUserLocale();
  plat::FileBytes bytes;
  const plat::FileRead read = plat::ReadBinaryFile(fname, bytes);
  if (read != plat::FileRead::Ok) {
    if (read == plat::FileRead::NotFound) msg::Note(plat::ConA(), msg::Fill(kNotOpened, {plat::NarrowName(fname)}));
    return -1;
  }
  const MoziKazu k = CountMoziKazu(bytes);
  msg::Note(plat::ConA(), msg::Fill(kByteClasses, {IntToStrA(k.ascii), IntToStrA(k.sjis), IntToStrA(k.non)}));

  if (keep != nullptr) {
    keep->DetectedFile = fname;
    keep->DetectedBytes = std::move(bytes);
  }
  TMoziCode& mc = *MoziCodeP;
  if (k.non == 0) {
    mc.CodePage = 932;
    SetNames(mc, "sjis", L"sjis");
    return 932;
  }
  mc.CodePage = 65001;
  SetNames(mc, "utf-8", L"utf-8");
  return -1;
}

}  // namespace

int Det_sjisMzC(const std::string& fname) { return DetSjis(fname, nullptr); }

int CodePageOfBytes(std::string_view bytes) {
  const int marked = BomRowOf(bytes).codePage;
  if (marked != 0) return marked;
  return CountMoziKazu(bytes).non == 0 ? 932 : 65001;
}

namespace {
// %1 the file's name, %2 the encoding found; the simple title leaves the encoding out.
// The Japanese text that names it has no line end: the reader's next text continues
// the line. [full, simple][language]
const msg::Tx kReadingTx[2][2] = {
    {TX("\n'%1'    %2"), TX("\n* Reading %1   %2\n\n")},
    {TX("\n'%1'     を読み込みます。 \n"), TX("\n* Reading %1\n\n")},
};
}  // namespace

int TEngineData::DetMoziCodeOfSrcFile(const std::string& fname) {
  plat::SetUserLocale();
  DropDetectedBytes(*this);
  if (DetBOM_MzC(fname).empty() && SimpleTitleIndex() == 0) DetSjis(fname, this);

  const int simple = SimpleTitleIndex() == 1 ? 1 : 0;
  plat::ConA() << msg::Fill(kReadingTx[simple][msg::Col(*this)].a(), {plat::NarrowName(fname), MoziCodeP->MoziCodeName})
               << std::flush;
  return 0;
}
