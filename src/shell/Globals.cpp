// The shared objects of the program, built once before main in this order and
// destroyed in reverse order after it. Each is reached through its pointer.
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

struct Globals {
  TBasicData basicData{TBasicData::OnZeroedStorage{}};
  TMsgStore msgStore;
  EditorState editorState;
  TModeFlags modeFlags;
  TMoziCode moziCode;
  TTimeVcl timeVcl;
  LocaleStep locale;
  TEngineData engineData{TEngineData::OnZeroedStorage{}};
  Tcomet2 comet2{Tcomet2::OnZeroedStorage{}};
  TCorrectScode correctScode{TCorrectScode::OnZeroedStorage{}};
  TLabelSpace labelSpace;
};

Globals g;

}  // namespace

TBasicData* const BasicDataP = &g.basicData;
TMsgStore* const MsgStoreP = &g.msgStore;
EditorState* const EditorStateP = &g.editorState;
TModeFlags* const ModeFlagsP = &g.modeFlags;
TMoziCode* const MoziCodeP = &g.moziCode;
TTimeVcl* const TimeVclP = &g.timeVcl;
TEngineData* const EngineDataP = &g.engineData;
Tcomet2* const Comet2P = &g.comet2;
TCorrectScode* const CorrectScodeP = &g.correctScode;
TLabelSpace* const LabelSpaceP = &g.labelSpace;
