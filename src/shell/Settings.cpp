// The settings file plenkor.ini: read at start and after the learner edited it,
// written back on Exit. A settings file that cannot be read or written never ends
// the program: it says so in one line and goes on with the defaults. Texts of the
// file (editor paths, the last source file, the mode text) are held as the file's
// bytes, and every key the file holds is written back, also those Plenkor does not
// know.
#include "shell/Settings.h"

#include <boost/optional.hpp>
#include <boost/property_tree/ptree.hpp>
#include <charconv>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/Console.h"
#include "platform/Files.h"
#include "shell/EditorState.h"
#include "shell/Game.h"
#include "shell/IniProfile.h"
#include "shell/ModeFlags.h"
#include "shell/TimeVcl/TimeVcl.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/EngineData.h"
#include "store/MsgKit.h"
#include "store/TextHelpers.h"

namespace {

// A key is addressed as "Section.Key".
struct KeyPath {
  std::string section;
  std::string key;
};

KeyPath Split(const char* path) {
  const std::string p(path);
  const size_t dot = p.find('.');
  return {p.substr(0, dot), p.substr(dot + 1)};
}

boost::optional<std::string> GetText(const IniProfile& ini, const char* path) {
  const KeyPath k = Split(path);
  if (const std::optional<std::string_view> v = ini.Find(k.section, k.key)) return std::string(*v);
  return boost::none;
}

// An integer read as the property tree reads one: a value that is not an integer
// counts as missing. A plain integer (an optional minus and decimal digits, as Exit
// writes every integer) is read at once, with the value the tree would give; only
// another text is handed to the tree, whose reading builds a whole string stream.
boost::optional<int> IntOf(const std::string& text) {
  int value = 0;
  const char* const end = text.data() + text.size();
  const std::from_chars_result r = std::from_chars(text.data(), end, value);
  if (r.ec == std::errc() && r.ptr == end) return value;
  return boost::property_tree::ptree(text).get_value_optional<int>();
}

boost::optional<int> GetInt(const IniProfile& ini, const char* path) {
  boost::optional<std::string> text = GetText(ini, path);
  return text ? IntOf(*text) : boost::none;
}

// Builds the file Exit writes: Plenkor's keys in their order, each value as the file
// already held it when it means the same, then every other key of the file.
class IniWriter {
 public:
  explicit IniWriter(IniProfile kept) : kept_(std::move(kept)) {
    out_.form = kept_.form;
    out_.loose = std::move(kept_.loose);
  }
  void PutText(const char* path, const std::string& value) {
    const KeyPath k = Split(path);
    out_.Set(k.section, k.key, value);
  }
  void PutInt(const char* path, int value) {
    const KeyPath k = Split(path);
    const std::optional<std::string_view> held = kept_.Find(k.section, k.key);
    const boost::optional<int> heldValue = held ? IntOf(std::string(*held)) : boost::none;
    out_.Set(k.section, k.key, heldValue && *heldValue == value ? std::string(*held) : std::to_string(value));
  }
  IniProfile Finish() {
    for (const IniSection& s : kept_.sections) {
      IniList<IniKey>& keys = out_.AddSection(s.name.view()).keys;
      for (const IniKey& k : s.keys) keys.Add(k);  // a key Plenkor put keeps its value
    }
    return std::move(out_);
  }

 private:
  IniProfile kept_;
  IniProfile out_;
};

// The settings file's own faults, said before any language is read from it; %1 is the
// file's name. Notes: no request's counter counts them.
const char* const kIniTooLarge = "%1: is larger than 16 MB; the default settings are used";
const char* const kIniNotRead = "%1: cannot be read; the default settings are used";
const char* const kIniNotWritten = "%1: cannot be written; the settings are not written";
const char* const kEditorOutOfRange =
    "Error: TextEditorFlag is out of range. TextEditorIndex=%1\nTextEditorIndex is corrected to be 0. ";

void SayFault(const std::string& fname, const char* fault) {
  msg::Note(plat::ConA(), msg::Fill(fault, {plat::NarrowName(fname)}));
}

// False (after one line that says why) when the file could not be read.
bool TakeFile(const std::string& fname, plat::FileRead read, const std::string& bytes, IniProfile& ini) {
  switch (read) {
    case plat::FileRead::Ok:
      ini = ParseIniProfile(bytes);
      return true;
    case plat::FileRead::TooLarge:
      SayFault(fname, kIniTooLarge);
      return false;
    case plat::FileRead::NotFound:
    case plat::FileRead::ReadError:
      break;
  }
  SayFault(fname, kIniNotRead);
  return false;
}

// `held`: the bytes the file holds now, or nullptr when it could not be read.
int SaveFile(const std::string& fname, const IniProfile& ini, const std::string* held) {
  const std::string bytes = RenderIniProfile(ini);
  // A file that already holds these very bytes is left as it stands: writing it again
  // would change nothing but cost a sync. Where a write would be refused, it is made
  // all the same, so that the learner hears of it as ever.
  if (held != nullptr && *held == bytes && plat::CanReplaceSettingsFile(fname)) return 0;
  if (!plat::WriteWholeFile(fname, bytes, plat::FileUse::Settings)) {
    SayFault(fname, kIniNotWritten);
  }
  return 0;
}

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

void ApplyLastSrcFile(const std::string& name) {
  SetLastSrcFile(name);
  SetFilename(*EngineDataP, name);
  SetLastSrcFileEd(name);
}

// Applies the keys in the order the settings have always been read: a later key
// can overrule an earlier one (LangStr over LangInt, TimeFuncInt over TimeFuncStr).
void ApplyTree(const IniProfile& tree) {
  TEngineData& ed = *EngineDataP;

  boost::optional<int> langInt = GetInt(tree, "Mode.LangInt");
  SetLangInt(langInt && *langInt == 0 ? 0 : 1);
  boost::optional<std::string> langStr = GetText(tree, "Mode.LangStr");
  SetLangInt(langStr && *langStr == "JPN" ? 0 : 1);

  boost::optional<std::string> fight = GetText(tree, "Mode.FightFunc");
  SetFightFunc(ed, fight ? *fight : std::string("WP"));

  boost::optional<std::string> timeStr = GetText(tree, "Mode.TimeFuncStr");
  if (timeStr) {
    SetTimeFuncStr(*timeStr);
  } else {
    SetTimeFuncStr("QPC");
    SetTimeFuncInt(0);
  }
  boost::optional<int> timeInt = GetInt(tree, "Mode.TimeFuncInt");
  SetTimeFuncInt(timeInt ? *timeInt : 0);

  const int editorIndex = GetInt(tree, "Editor.TextEditorIndex").value_or(0);
  BasicDataP->SetTextEdIndex(editorIndex);
  ed.EditorIndex = editorIndex;
  SetTextEditorIndex(editorIndex);

  if (boost::optional<std::string> path1 = GetText(tree, "Editor.TextEditorPath1")) {
    ed.EditorPath[1] = *path1;
    BasicDataP->TextEditorPath[1] = *path1;
  }
  if (boost::optional<std::string> path2 = GetText(tree, "Editor.TextEditorPath2")) {
    ed.EditorPath[2] = *path2;
    BasicDataP->TextEditorPath[2] = *path2;
  }

  if (boost::optional<int> silent = GetInt(tree, "Mode.SilentModeIndex")) {
    ModeFlagsP->SilentModeIndex = *silent;
    ed.SilentFlag = *silent != 0;
  }
  if (boost::optional<int> busy = GetInt(tree, "Mode.BusyModeIndex")) {
    SetBusyModeIndex(*busy);
    ModeFlagsP->BusyModeIndex = *busy;
  }
  if (boost::optional<int> simple = GetInt(tree, "Mode.SimpleTitleIndex")) {
    BasicDataP->SimpleTitleIndex = InRange(*simple, 0, 1) ? *simple : 0;
    SetSimpleTitleIndex(*simple);
  }

  boost::optional<std::string> last = GetText(tree, "Src.LastSrcFile");
  ApplyLastSrcFile(last ? *last : std::string("src\\pn1000"));
}

int CorrectedIndex01(int& stored) {
  if (!InRange(stored, 0, 1)) stored = 0;
  return stored;
}

}  // namespace

int ReadIniFile(const std::string& fname) {
  // Read once; only a name that opens no file gets the default file, read in turn.
  std::string bytes;
  plat::FileRead read = plat::ReadBinaryFile(fname, bytes);
  if (read == plat::FileRead::NotFound && !CanOpenFile(fname)) {
    WriteDefaultIniFile(fname);
    read = plat::ReadBinaryFile(fname, bytes);
  }
  IniProfile ini;
  TakeFile(fname, read, bytes, ini);  // a file that could not be read stays empty: every key is missing
  ApplyTree(ini);
  return 0;
}

int WriteIniFile(const std::string& fname) {
  const TEngineData& ed = *EngineDataP;
  // The file as it is at the moment: the learner may have edited it since the start.
  std::string held;
  const bool read = plat::ReadBinaryFile(fname, held) == plat::FileRead::Ok;
  IniWriter w(read ? ParseIniProfile(held) : IniProfile());
  w.PutText("Mode.LangStr", ed.Lang != 0 ? "ENU" : "JPN");
  w.PutInt("Mode.LangInt", ed.Lang);
  w.PutText("Mode.FightFunc", ed.FightFunc);
  w.PutText("Mode.TimeFuncStr", TimeVclP->TimeFuncName);
  w.PutInt("Mode.TimeFuncInt", TimeVclP->TimeFuncKind);
  w.PutText("Src.LastSrcFile", ed.SrcFilename.empty() ? std::string("src\\list792j.txt") : ed.SrcFilename);
  w.PutInt("Mode.SimpleTitleIndex", CorrectedIndex01(BasicDataP->SimpleTitleIndex));
  w.PutInt("Mode.BusyModeIndex", CorrectedIndex01(BasicDataP->BusyModeIndex));
  // The drivers reset the silent flag when they start; the index as read is what the
  // learner chose.
  w.PutInt("Mode.SilentModeIndex", ModeFlagsP->SilentModeIndex);
  w.PutInt("Editor.TextEditorIndex", ed.EditorIndex);
  w.PutText("Editor.TextEditorPath1", ed.EditorPath[1]);
  w.PutText("Editor.TextEditorPath2", ed.EditorPath[2]);
  return SaveFile(fname, w.Finish(), read ? &held : nullptr);
}

int WriteDefaultIniFile(const std::string& fname) {
  IniWriter w{IniProfile()};
  w.PutText("Mode.LangStr", "ENU");
  w.PutInt("Mode.LangInt", 1);
  w.PutText("Mode.FightFunc", "WP");
  w.PutText("Mode.TimeFuncStr", "QPC");
  w.PutInt("Mode.TimeFuncInt", 0);
  w.PutText("Src.LastSrcFile", "src\\pn1000.txt");
  w.PutInt("Mode.SimpleTitleIndex", 0);
  w.PutInt("Mode.BusyModeIndex", 1);
  w.PutInt("Mode.SilentModeIndex", 0);
  w.PutInt("Editor.TextEditorIndex", 0);
  w.PutText("Editor.TextEditorPath1", "");
  w.PutText("Editor.TextEditorPath2", "");
  return SaveFile(fname, w.Finish(), nullptr);
}

void SetLangInt(int v) {
  ModeFlagsP->LangInt = v;
  EngineDataP->SetLang(v);
  BasicDataP->SetLang(v);
  CorrectScodeP->SetLang(v);
}

void SetSimpleTitleIndex(int v) {
  ModeFlagsP->SimpleTitleIndex = v;
  BasicDataP->SimpleTitleIndex = InRange(v, 0, 1) ? v : 0;
}

void SetBusyModeIndex(int v) { BasicDataP->BusyModeIndex = InRange(v, 0, 1) ? v : 0; }

void SetTextEditorIndex(int v) { EditorStateP->EditorIndex = InRange(v, 0, 2) ? v : 0; }

void SetLastSrcFileEd(const std::string& text) { EditorStateP->LastSrcFile = text; }

std::string GetTextEditorPath(int index) {
  // Callers pass an editor index already limited to 0..2; anything else reads entry 0.
  return BasicDataP->TextEditorPath[InRange(index, 0, 4) ? index : 0];
}

void SetTextEditorPathChH(const std::string& text) { EngineDataP->EditorPathChH = text.substr(0, 255); }

void SetTextEditorPath(int index, const std::string& text) {
  EngineDataP->EditorPath[InRange(index, 0, 2) ? index : 0] = text;
}

int GetTextEditorIndex(TGame& g) {
  if (InRange(g.TextEditorFlag, 0, 2)) return g.TextEditorFlag;
  msg::Note(plat::ConA(), msg::Fill(kEditorOutOfRange, {IntToStrA(g.TextEditorFlag)}));
  g.TextEditorFlag = 0;
  return 0;
}
