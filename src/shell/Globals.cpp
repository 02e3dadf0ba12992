// The shared objects of the program, built once before main in this order. Each is
// reached through its pointer.
#include <new>

#include "machine/Comet2.h"
#include "platform/Locale.h"
#include "shell/EditorState.h"
#include "shell/ModeFlags.h"
#include "shell/TimeVcl/TimeVcl.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/EngineData.h"
#include "store/MoziCode/MoziCode.h"
#include "store/MsgStore.h"

namespace {

struct LocaleStep {
  LocaleStep() { plat::SetUserLocale(); }
};

// The room of the machine's arrays, zero storage as the machine wants.
alignas(4096) char machineArrays[Tcomet2::kArraysRoom];

struct Globals {
  TBasicData basicData{TBasicData::OnZeroedStorage{}};
  TMsgStore msgStore;
  EditorState editorState;
  TModeFlags modeFlags;
  TMoziCode moziCode;
  TTimeVcl timeVcl;
  LocaleStep locale;
  TEngineData engineData{TEngineData::OnZeroedStorage{}};
  Tcomet2 comet2{Tcomet2::OnZeroedStorage{machineArrays}};
  TCorrectScode correctScode{TCorrectScode::OnZeroedStorage{}};
  TLabelSpace labelSpace;
};

// They hold nothing but memory, so the process ends without destroying them: freeing
// every line of a large source one by one at exit would cost a noticeable part of
// assembling it.
// The holder's storage is in the zero-filled globals, as the machine's constructor wants.
union NeverDestroyed {
  Globals g;
  // Built in place without a value-initialising fill: a start writes none of their
  // large arrays.
  NeverDestroyed() { new (&g) Globals; }
  ~NeverDestroyed() {}
};

NeverDestroyed holder;

}  // namespace

TBasicData* const BasicDataP = &holder.g.basicData;
TMsgStore* const MsgStoreP = &holder.g.msgStore;
EditorState* const EditorStateP = &holder.g.editorState;
TModeFlags* const ModeFlagsP = &holder.g.modeFlags;
TMoziCode* const MoziCodeP = &holder.g.moziCode;
TTimeVcl* const TimeVclP = &holder.g.timeVcl;
TEngineData* const EngineDataP = &holder.g.engineData;
Tcomet2* const Comet2P = &holder.g.comet2;
TCorrectScode* const CorrectScodeP = &holder.g.correctScode;
TLabelSpace* const LabelSpaceP = &holder.g.labelSpace;
