// A character literal takes one word per character in its program's literal pool.
// Every run of the address pass makes the line's literal record afresh, so the pool
// of that run gives the words their addresses from zero.
#include "image/LiteralWords.h"

#include "image/DcWordsCore.h"
#include "image/DcWordsCount.h"
#include "store/BasicData.h"

int SetLiteCharConstMryInNWBD(int line, std::wstring text) {
  SrcDataW* ln = dcw::LineAt<EngineNWW>(line);
  if (ln == nullptr || text.size() < 3) return -1;
  LiteralItemW rec;
  rec.Text = text;
  rec.WordKazu = CountWordKazuAtCharConst_NAW(text);
  rec.vecCharWord = dcw::CharWordsOf(text);
  ln->vecLiteral.clear();
  ln->vecLiteral.push_back(std::move(rec));
  return 0;
}

int SetLiteCharConstMryInNABD(int line, std::string text) {
  SrcDataA* ln = dcw::LineAt<EngineNA>(line);
  if (ln == nullptr || text.size() < 3) return -1;
  ConstItemA rec;
  rec.Text = text;
  rec.TextW = MbStrToWStr(text);
  rec.WordKazu = CountWordKazuAtCharConst_NAW(rec.TextW);
  rec.vecCharWord = dcw::CharWordsOf(rec.TextW);
  ln->vecLiteral.clear();
  ln->vecLiteral.push_back(std::move(rec));
  return 0;
}
