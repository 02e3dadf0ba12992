// The settings file as text: read the way the Windows profile functions read an INI
// file, so that no file a learner can write is refused, and written back with every
// key it held. Names and values are the file's own bytes (UTF-8 for a file in UTF-16).
#pragma once
#include <string>
#include <vector>

struct IniKey {
  std::string name;
  std::string value;  // trimmed, otherwise as the file holds it
};

struct IniSection {
  std::string name;
  std::vector<IniKey> keys;
};

// The form of the file, kept so that a file is written back in the form it was read.
enum class IniForm { Plain, Utf8Mark, Utf16Le, Utf16Be };

struct IniProfile {
  IniForm form = IniForm::Plain;
  std::vector<IniKey> loose;  // keys before the first section: no section reads them
  std::vector<IniSection> sections;

  // Section and key names compare without regard to the case of ASCII letters.
  const IniSection* FindSection(const std::string& section) const;
  const std::string* Find(const std::string& section, const std::string& key) const;
  // Sets the value of the key, adding the key (and its section) at the end when missing.
  void Set(const std::string& section, const std::string& key, const std::string& value);
};

// Never fails. A byte-order mark (UTF-8, or UTF-16 of either order) is accepted;
// lines are trimmed; a line that is neither a section nor a key (no '='), and a line
// that begins with ';', is passed over; a section header without ']' still names its
// section; of a key or a section that comes twice, the first wins.
IniProfile ParseIniProfile(const std::string& bytes);

// One "[section]" line a section, one "key=value" line a key, in the profile's order
// and form.
std::string RenderIniProfile(const IniProfile& profile);
