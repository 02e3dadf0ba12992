// The settings file as text: read the way the Windows profile functions read an INI
// file, so that no file a learner can write is refused, and written back with every
// key it held. Names and values are the file's own bytes (UTF-8 for a file in UTF-16).
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "store/CompactStr.h"
#include "store/TextPool.h"

// Names and values are texts of the pool, as the line records' are: a file of many keys
// then lies in a few huge pages, not in thousands of fresh small ones, and a copy of a
// key shares its texts.
struct IniKey {
  CompactStr<char> name;
  CompactStr<char> value;  // trimmed, otherwise as the file holds it
};

// Named items in the order they came, one per name. Names compare without regard to
// the case of ASCII letters and are found through a hash of positions, so a file of
// many keys is read and written in time that grows with the file.
template <class Item>
class IniList {
 public:
  using const_iterator = const Item*;
  const_iterator begin() const { return items_.data(); }
  const_iterator end() const { return items_.data() + items_.size(); }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

  const Item* Find(std::string_view name) const;
  // The item of that name; `item` is added at the end when there is none.
  Item& Add(Item item);

 private:
  // An item's position + 1 (0: free) and the low bits of its name's hash, which most
  // other names differ in, so a probe seldom reads a name.
  struct Slot {
    uint32_t at;
    uint32_t hash;
  };
  size_t Place(std::string_view name, size_t hash) const;
  void Rehash(size_t room);

  std::vector<Item, textpool::Allocator<Item>> items_;
  std::vector<Slot, textpool::Allocator<Slot>> slots_;
};

struct IniSection {
  CompactStr<char> name;
  IniList<IniKey> keys;
};

// The form of the file, kept so that a file is written back in the form it was read.
enum class IniForm { Plain, Utf8Mark, Utf16Le, Utf16Be };

struct IniProfile {
  IniForm form = IniForm::Plain;
  IniList<IniKey> loose;  // keys before the first section: no section reads them
  IniList<IniSection> sections;

  // Section and key names compare without regard to the case of ASCII letters.
  const IniSection* FindSection(std::string_view section) const { return sections.Find(section); }
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;
  // The section of that name, added at the end when missing.
  IniSection& AddSection(std::string_view section) { return sections.Add(IniSection{CompactStr<char>(section), {}}); }
  // Sets the value of the key, adding the key (and its section) at the end when missing.
  void Set(std::string_view section, std::string_view key, std::string_view value);
};

// Never fails. A byte-order mark (UTF-8, or UTF-16 of either order) is accepted;
// lines are trimmed; a line that is neither a section nor a key (no '='), and a line
// that begins with ';', is passed over; a section header without ']' still names its
// section; of a key or a section that comes twice, the first wins.
IniProfile ParseIniProfile(const std::string& bytes);

// One "[section]" line a section, one "key=value" line a key, in the profile's order
// and form, so that the text reads back to the same profile. Where a line could not
// say the same on its own: a value ending in CR ends its line with CR LF (the reader
// takes only the line end off); a value is written up to its first LF, since what
// follows would read as a line of its own; and a file without a mark whose first key
// begins with the bytes of one begins with an empty line, so it is not read as UTF-16
// or lose those bytes as a mark.
std::string RenderIniProfile(const IniProfile& profile);
