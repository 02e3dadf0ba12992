// The few fixed texts the DC steps write into every constant and word (the kind of a
// constant, the note of a word), each stored once for the whole run and shared: a
// record takes it as a count in its block, and a step that runs again over the same
// records (the link's DC words after the pipeline's) finds the very block there and
// writes nothing.
#pragma once
#include <cstddef>
#include <string_view>

#include "store/CompactStr.h"

namespace kept {

// `field` := `literal`, sharing the run's block of that literal. A literal is known by
// where it stands; the table holds the few the DC steps use, and one past them is
// stored as a text of its own.
template <class Ch>
void Set(CompactStr<Ch>& field, const Ch* literal) {
  constexpr size_t kRoom = 16;
  struct Entry {
    const Ch* literal;
    CompactStr<Ch> text;
  };
  // Never destroyed, as the shared objects are not: the blocks last the run.
  union Table {
    Entry entries[kRoom];
    Table() : entries{} {}
    ~Table() {}
  };
  static Table table;
  static size_t used = 0;
  for (size_t i = 0; i < used; ++i) {
    const Entry& e = table.entries[i];
    if (e.literal == literal) {
      if (!field.SameAs(e.text)) field = e.text;
      return;
    }
  }
  const std::basic_string_view<Ch> v(literal);
  if (used == kRoom || v.empty()) {
    if (field.view() != v) field = v;
    return;
  }
  Entry& e = table.entries[used++];
  e.literal = literal;
  e.text = v;
  field = e.text;
}

}  // namespace kept
