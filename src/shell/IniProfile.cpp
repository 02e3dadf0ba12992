#include "shell/IniProfile.h"

#include <cstddef>

#include "platform/CodePage.h"

namespace {

bool SameName(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return std::string();
  size_t e = s.find_last_not_of(" \t");
  return s.substr(b, e - b + 1);
}

IniKey* FindKey(std::vector<IniKey>& keys, const std::string& name) {
  for (IniKey& k : keys) {
    if (SameName(k.name, name)) return &k;
  }
  return nullptr;
}

// The text of the file as UTF-8 (or as its own bytes when it has no mark).
std::string TextOf(const std::string& bytes, IniForm& form) {
  auto startsWith = [&bytes](const char* mark, size_t n) { return bytes.compare(0, n, mark, n) == 0; };
  if (startsWith("\xEF\xBB\xBF", 3)) {
    form = IniForm::Utf8Mark;
    return bytes.substr(3);
  }
  if (startsWith("\xFF\xFE", 2) || startsWith("\xFE\xFF", 2)) {
    const bool big = bytes[0] == '\xFE';
    form = big ? IniForm::Utf16Be : IniForm::Utf16Le;
    return plat::WideToUtf8(plat::Utf16BytesToWide(bytes.substr(2), big));
  }
  form = IniForm::Plain;
  return bytes;
}

std::string FormBytes(const std::string& text, IniForm form) {
  switch (form) {
    case IniForm::Plain:
      return text;
    case IniForm::Utf8Mark:
      return "\xEF\xBB\xBF" + text;
    case IniForm::Utf16Le:
    case IniForm::Utf16Be: {
      const bool big = form == IniForm::Utf16Be;
      std::string out = big ? std::string("\xFE\xFF") : std::string("\xFF\xFE");
      for (wchar_t c : plat::Utf8ToWide(text)) {
        const char hi = static_cast<char>((static_cast<unsigned>(c) >> 8) & 0xFF);
        const char lo = static_cast<char>(static_cast<unsigned>(c) & 0xFF);
        out += big ? hi : lo;
        out += big ? lo : hi;
      }
      return out;
    }
  }
  return text;
}

}  // namespace

const IniSection* IniProfile::FindSection(const std::string& section) const {
  for (const IniSection& s : sections) {
    if (SameName(s.name, section)) return &s;
  }
  return nullptr;
}

const std::string* IniProfile::Find(const std::string& section, const std::string& key) const {
  const IniSection* s = FindSection(section);
  if (s == nullptr) return nullptr;
  for (const IniKey& k : s->keys) {
    if (SameName(k.name, key)) return &k.value;
  }
  return nullptr;
}

void IniProfile::Set(const std::string& section, const std::string& key, const std::string& value) {
  IniSection* s = nullptr;
  for (IniSection& each : sections) {
    if (SameName(each.name, section)) {
      s = &each;
      break;
    }
  }
  if (s == nullptr) {
    sections.push_back(IniSection{section, {}});
    s = &sections.back();
  }
  if (IniKey* k = FindKey(s->keys, key)) {
    k->value = value;
  } else {
    s->keys.push_back(IniKey{key, value});
  }
}

IniProfile ParseIniProfile(const std::string& bytes) {
  IniProfile p;
  const std::string text = TextOf(bytes, p.form);
  std::vector<IniKey>* keys = &p.loose;  // null while inside a section that came before
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    line = Trim(line);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      const size_t close = line.find(']');
      const std::string name = Trim(line.substr(1, close == std::string::npos ? std::string::npos : close - 1));
      if (p.FindSection(name) != nullptr) {
        keys = nullptr;
      } else {
        p.sections.push_back(IniSection{name, {}});
        keys = &p.sections.back().keys;
      }
      continue;
    }
    const size_t eq = line.find('=');
    if (eq == std::string::npos || keys == nullptr) continue;
    IniKey key{Trim(line.substr(0, eq)), Trim(line.substr(eq + 1))};
    if (key.name.empty() || FindKey(*keys, key.name) != nullptr) continue;
    keys->push_back(std::move(key));
  }
  return p;
}

std::string RenderIniProfile(const IniProfile& profile) {
  std::string text;
  for (const IniKey& k : profile.loose) text += k.name + "=" + k.value + "\n";
  for (const IniSection& s : profile.sections) {
    text += "[" + s.name + "]\n";
    for (const IniKey& k : s.keys) text += k.name + "=" + k.value + "\n";
  }
  return FormBytes(text, profile.form);
}
