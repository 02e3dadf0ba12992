/*
 * Builds a kept message record, taking its head from the store in the reporter's language column.
 */
#include "store/MsgKit.h"

namespace msg {

TMsgRecW Record(const TCommonBase& who, int recKind, int storeHead, int line, const std::wstring& subject,
                const std::vector<std::wstring>& lines) {
  TMsgRecW rec;
  rec.Kind = recKind;
  rec.Line = line;
  if (storeHead >= 0) rec.Head = MsgStoreP->Head(storeHead, Col(who));
  rec.Subject = subject;
  // Lines past nine are dropped.
  for (size_t i = 0; i < lines.size() && i < 9; ++i) rec.Text[i] = lines[i];
  return rec;
}

}  // namespace msg
