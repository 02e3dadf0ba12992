// The settings file plenkor.ini: read at start and after the learner edited it,
// written back on Exit. A settings file that cannot be read or written never ends
// the program: it says so in one line and goes on with the defaults.
#include "shell/Settings.h"

#include <boost/optional.hpp>
#include <boost/property_tree/ini_parser.hpp>
#include <boost/property_tree/ptree.hpp>
#include <ostream>
#include <sstream>

#include "platform/CodePage.h"
#include "platform/Console.h"
#include "platform/Files.h"
#include "shell/EditorState.h"
#include "shell/Game.h"
#include "shell/ModeFlags.h"
#include "shell/TimeVcl/TimeVcl.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/EngineData.h"
#include "store/TextHelpers.h"

namespace pt = boost::property_tree;

namespace {

// The file outside is UTF-8; texts inside are CP932.
boost::optional<std::string> GetText(const pt::ptree& tree, const char* key) {
  boost::optional<std::string> v = tree.get_optional<std::string>(key);
  if (v) *v = plat::Utf8ToCp932(*v);
  return v;
}

// A value that is not an integer counts as missing.
boost::optional<int> GetInt(const pt::ptree& tree, const char* key) { return tree.get_optional<int>(key); }

void PutText(pt::ptree& tree, const char* key, const std::string& cp932) { tree.put(key, plat::Cp932ToUtf8(cp932)); }

void SayFault(const std::string& fname, const std::string& fault) {
  plat::ConA() << fname << ": " << fault << std::endl;
}

// False (after one line that says why) when the file cannot be read or parsed.
bool LoadTree(const std::string& fname, pt::ptree& tree) {
  std::string text;
  if (!plat::ReadTextFile(fname, text)) {
    SayFault(fname, "cannot be read; the default settings are used");
    return false;
  }
  std::istringstream in(text);
  try {
    pt::read_ini(in, tree);
  } catch (const pt::ini_parser_error& e) {
    SayFault(fname, "line " + std::to_string(e.line()) + ": " + e.message() + "; the default settings are used");
    tree.clear();
    return false;
  } catch (const pt::ptree_error& e) {
    SayFault(fname, std::string(e.what()) + "; the default settings are used");
    tree.clear();
    return false;
  }
  return true;
}

int SaveTree(const std::string& fname, const pt::ptree& tree) {
  std::ostringstream out;
  try {
    pt::write_ini(out, tree);
  } catch (const pt::ptree_error& e) {
    SayFault(fname, std::string(e.what()) + "; the settings are not written");
    return 0;
  }
  if (!plat::WriteWholeFile(fname, out.str())) SayFault(fname, "cannot be written; the settings are not written");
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
void ApplyTree(const pt::ptree& tree) {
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
  if (!CanOpenFile(fname)) WriteDefaultIniFile(fname);
  pt::ptree tree;
  LoadTree(fname, tree);  // a tree that could not be loaded stays empty: every key is missing
  ApplyTree(tree);
  return 0;
}

int WriteIniFile(const std::string& fname) {
  const TEngineData& ed = *EngineDataP;
  pt::ptree tree;
  tree.put("Mode.LangStr", ed.LangE != 0 ? "ENU" : "JPN");
  tree.put("Mode.LangInt", ed.LangE);
  PutText(tree, "Mode.FightFunc", ed.FightFunc);
  PutText(tree, "Mode.TimeFuncStr", TimeVclP->TimeFuncName);
  tree.put("Mode.TimeFuncInt", TimeVclP->TimeFuncKind);
  PutText(tree, "Src.LastSrcFile", ed.SrcFilename.empty() ? std::string("src\\list792j.txt") : ed.SrcFilename);
  tree.put("Mode.SimpleTitleIndex", CorrectedIndex01(BasicDataP->SimpleTitleIndex));
  tree.put("Mode.BusyModeIndex", CorrectedIndex01(BasicDataP->BusyModeIndex));
  // The drivers reset the silent flag when they start; the index as read is what the
  // learner chose.
  tree.put("Mode.SilentModeIndex", ModeFlagsP->SilentModeIndex);
  tree.put("Editor.TextEditorIndex", ed.EditorIndex);
  PutText(tree, "Editor.TextEditorPath1", ed.EditorPath[1]);
  PutText(tree, "Editor.TextEditorPath2", ed.EditorPath[2]);
  return SaveTree(fname, tree);
}

int WriteDefaultIniFile(const std::string& fname) {
  pt::ptree tree;
  tree.put("Mode.LangStr", "ENU");
  tree.put("Mode.LangInt", 1);
  tree.put("Mode.FightFunc", "WP");
  tree.put("Mode.TimeFuncStr", "QPC");
  tree.put("Mode.TimeFuncInt", 0);
  PutText(tree, "Src.LastSrcFile", "src\\pn1000.txt");
  tree.put("Mode.SimpleTitleIndex", 0);
  tree.put("Mode.BusyModeIndex", 1);
  tree.put("Mode.SilentModeIndex", 0);
  tree.put("Editor.TextEditorIndex", 0);
  tree.put("Editor.TextEditorPath1", "");
  tree.put("Editor.TextEditorPath2", "");
  return SaveTree(fname, tree);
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

int TGame::GetTextEditorIndex() {
  if (InRange(TextEditorFlag, 0, 2)) return TextEditorFlag;
  plat::ConA() << "Error: TextEditorFlag is out of range. " << "TextEditorIndex=" << IntToStrA(TextEditorFlag)
               << std::endl
               << "TextEditorIndex is corrected to be 0. " << std::endl;
  TextEditorFlag = 0;
  return 0;
}
