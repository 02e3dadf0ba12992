// Fixed texts that many records hold (the kind of a DC constant, the note of its words,
// a register name an operand is cut down to), each stored once for the whole run and
// shared: a record takes it as a count in its block, and a step that runs again over
// the same records (the link's DC words after the pipeline's) finds the very block
// there and writes nothing. A step keeps each text where it uses it:
//   static const kept::Text<Ch> kHex(TX("Hex").Get<Ch>());  ...  kHex.SetInto(field);
#pragma once
#include "store/CompactStr.h"

namespace kept {

// Never destroyed, as the shared objects are not: the block lasts the run.
template <class Ch>
class Text {
 public:
  explicit Text(const Ch* literal) : text_(literal) {}
  ~Text() {}
  // `field` := this text, sharing its block.
  void SetInto(CompactStr<Ch>& field) const {
    if (!field.SameAs(text_)) field = text_;
  }

 private:
  union {
    CompactStr<Ch> text_;
  };
};

}  // namespace kept
