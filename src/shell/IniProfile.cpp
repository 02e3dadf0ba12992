#include "shell/IniProfile.h"

#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/CodePage.h"

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Upper(a[i]) != Upper(b[i])) return false;
  }
  return true;
}

// Names that SameName finds equal hash alike.
size_t NameHash(std::string_view name) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (char c : name) h = (h ^ static_cast<unsigned char>(Upper(c))) * 0x100000001b3ull;
  return static_cast<size_t>(h ^ (h >> 29));
}

std::string_view Trim(std::string_view s) {
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string_view::npos) return std::string_view();
  return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

// The byte-order marks a file may begin with, and the form each gives.
struct Mark {
  std::string_view bytes;
  IniForm form;
};
constexpr Mark kMarks[] = {
    {"\xEF\xBB\xBF", IniForm::Utf8Mark},
    {"\xFF\xFE", IniForm::Utf16Le},
    {"\xFE\xFF", IniForm::Utf16Be},
};

// The mark the bytes begin with, or null.
const Mark* MarkOf(std::string_view bytes) {
  for (const Mark& m : kMarks) {
    if (bytes.substr(0, m.bytes.size()) == m.bytes) return &m;
  }
  return nullptr;
}

// The text of the file: its own bytes after any UTF-8 mark, or a file in UTF-16 as
// UTF-8 in `converted`.
std::string_view TextOf(std::string_view bytes, IniForm& form, std::string& converted) {
  const Mark* mark = MarkOf(bytes);
  form = mark != nullptr ? mark->form : IniForm::Plain;
  if (mark != nullptr) bytes.remove_prefix(mark->bytes.size());
  if (form == IniForm::Utf16Le || form == IniForm::Utf16Be) {
    converted = plat::WideToUtf8(plat::Utf16BytesToWide(std::string(bytes), form == IniForm::Utf16Be));
    return converted;
  }
  return bytes;
}

std::string FormBytes(std::string text, IniForm form) {
  switch (form) {
    case IniForm::Plain:
      // A file without a mark must not begin with the bytes of one, as the first key
      // outside every section may: an empty line, which the reader passes over, goes first.
      if (MarkOf(text) != nullptr) text.insert(0, 1, '\n');
      return text;
    case IniForm::Utf8Mark:
      return text.insert(0, "\xEF\xBB\xBF");
    case IniForm::Utf16Le:
    case IniForm::Utf16Be:
      break;
  }
  const bool big = form == IniForm::Utf16Be;
  const std::wstring units = plat::Utf8ToWide(text);
  std::string out = big ? std::string("\xFE\xFF") : std::string("\xFF\xFE");
  out.reserve(2 + 2 * units.size());
  for (wchar_t c : units) {
    const char hi = static_cast<char>((static_cast<unsigned>(c) >> 8) & 0xFF);
    const char lo = static_cast<char>(static_cast<unsigned>(c) & 0xFF);
    out += big ? hi : lo;
    out += big ? lo : hi;
  }
  return out;
}

void RenderKeys(const IniList<IniKey>& keys, std::string& text) {
  for (const IniKey& k : keys) {
    const std::string_view value = k.value.view().substr(0, k.value.find('\n'));
    text.append(k.name.view()).append(1, '=').append(value);
    if (!value.empty() && value.back() == '\r') text += '\r';
    text += '\n';
  }
}

}  // namespace

// The slot of `name`, or the free slot where it would go. The slots are kept at most
// half full, so a probe ends soon.
template <class Item>
size_t IniList<Item>::Place(std::string_view name, size_t hash) const {
  const size_t mask = slots_.size() - 1;
  const uint32_t low = static_cast<uint32_t>(hash);
  size_t i = hash & mask;
  for (; slots_[i].at != 0; i = (i + 1) & mask) {
    if (slots_[i].hash == low && SameName(items_[slots_[i].at - 1].name, name)) break;
  }
  return i;
}

template <class Item>
void IniList<Item>::Rehash(size_t room) {
  std::vector<Slot, textpool::Allocator<Slot>> old(room, Slot{0, 0});
  old.swap(slots_);
  const size_t mask = room - 1;
  for (const Slot& s : old) {
    if (s.at == 0) continue;
    size_t i = s.hash & mask;
    while (slots_[i].at != 0) i = (i + 1) & mask;
    slots_[i] = s;
  }
}

template <class Item>
const Item* IniList<Item>::Find(std::string_view name) const {
  if (items_.empty()) return nullptr;
  const uint32_t at = slots_[Place(name, NameHash(name))].at;
  return at != 0 ? &items_[at - 1] : nullptr;
}

template <class Item>
Item& IniList<Item>::Add(Item item) {
  if (2 * (items_.size() + 1) > slots_.size()) Rehash(slots_.empty() ? 16 : 2 * slots_.size());
  const size_t hash = NameHash(item.name);
  Slot& slot = slots_[Place(item.name, hash)];
  if (slot.at != 0) return items_[slot.at - 1];
  items_.push_back(std::move(item));
  slot = Slot{static_cast<uint32_t>(items_.size()), static_cast<uint32_t>(hash)};
  return items_.back();
}

template class IniList<IniKey>;
template class IniList<IniSection>;

std::optional<std::string_view> IniProfile::Find(std::string_view section, std::string_view key) const {
  const IniSection* s = FindSection(section);
  const IniKey* k = s != nullptr ? s->keys.Find(key) : nullptr;
  if (k == nullptr) return std::nullopt;
  return k->value.view();
}

void IniProfile::Set(std::string_view section, std::string_view key, std::string_view value) {
  AddSection(section).keys.Add(IniKey{CompactStr<char>(key), {}}).value = value;
}

IniProfile ParseIniProfile(const std::string& bytes) {
  IniProfile p;
  std::string converted;
  const std::string_view all = TextOf(bytes, p.form, converted);
  IniList<IniKey>* keys = &p.loose;  // null while inside a section that came before
  size_t start = 0;
  while (start < all.size()) {
    size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    std::string_view line = all.substr(start, end - start);
    start = end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    line = Trim(line);
    if (line.empty() || line[0] == ';') continue;
    if (line[0] == '[') {
      const std::string_view name = Trim(line.substr(1, line.find(']', 1) - 1));
      keys = p.FindSection(name) != nullptr ? nullptr : &p.AddSection(name).keys;
      continue;
    }
    const size_t eq = line.find('=');
    if (eq == std::string_view::npos || keys == nullptr) continue;
    const std::string_view name = Trim(line.substr(0, eq));
    if (!name.empty()) keys->Add(IniKey{CompactStr<char>(name), CompactStr<char>(Trim(line.substr(eq + 1)))});
  }
  return p;
}

std::string RenderIniProfile(const IniProfile& profile) {
  // The whole text in one block: a file of many keys is not copied as it grows.
  size_t bytes = 3;  // a UTF-8 mark, or the line end before a mark-like first key
  const auto count = [&bytes](const IniList<IniKey>& keys) {
    for (const IniKey& k : keys) bytes += k.name.size() + k.value.size() + 3;
  };
  count(profile.loose);
  for (const IniSection& s : profile.sections) {
    bytes += s.name.size() + 3;
    count(s.keys);
  }
  std::string text;
  text.reserve(bytes);
  RenderKeys(profile.loose, text);
  for (const IniSection& s : profile.sections) {
    text.append(1, '[').append(s.name.view()).append("]\n");
    RenderKeys(s.keys, text);
  }
  return FormBytes(std::move(text), profile.form);
}
