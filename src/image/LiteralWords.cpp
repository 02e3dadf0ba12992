// A character literal takes one word per character in its program's literal pool.
// Every run of the address pass makes the line's literal record afresh, so the pool
// of that run gives the words their addresses from zero.
#include "image/LiteralWords.h"

#include <string>
#include <utility>
#include <vector>

#include "image/DcWordsCore.h"
#include "image/DcWordsCount.h"
#include "store/BasicData.h"

namespace {

// The line's one record, emptied as a new one is. A line that has exactly one (the
// record an earlier run made) keeps its buffers: the texts are written over in place,
// and the character words go back into the room they had.
template <class Item, class Lits>
Item& FreshRecord(Lits& lits, std::wstring_view chars) {
  if (lits.size() == 1) {
    Item& rec = lits.front();
    auto words = std::move(rec.vecCharWord);
    rec = Item();
    dcw::CharWordsInto(chars, words);
    rec.vecCharWord = std::move(words);
    return rec;
  }
  lits.clear();
  lits.push_back(Item());
  Item& rec = lits.front();
  dcw::CharWordsInto(chars, rec.vecCharWord);
  return rec;
}

}  // namespace

int SetLiteCharConstMryInNWBD(int line, std::wstring_view text) {
  SrcDataW* ln = dcw::LineAt<EngineNWW>(line);
  if (ln == nullptr || text.size() < 3) return -1;
  LiteralItemW& rec = FreshRecord<LiteralItemW>(ln->vecLiteral, text);
  rec.Text = text;
  rec.WordKazu = CountWordKazuAtCharConst_NAW(text);
  return 0;
}

int SetLiteCharConstMryInNABD(int line, std::string_view text) {
  SrcDataA* ln = dcw::LineAt<EngineNA>(line);
  if (ln == nullptr || text.size() < 3) return -1;
  const std::wstring wide = MbStrToWStr(std::string(text));
  ConstItemA& rec = FreshRecord<ConstItemA>(ln->vecLiteral, wide);
  rec.Text = text;
  rec.TextW = wide;
  rec.WordKazu = CountWordKazuAtCharConst_NAW(rec.TextW);
  return 0;
}
