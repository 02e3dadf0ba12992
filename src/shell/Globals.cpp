// The shared objects of the program, built once before main in the order of Globals.
#include "shell/Globals.h"

#include <new>

namespace {

// The room of the machine's arrays, zero storage as the machine wants.
alignas(4096) char machineArrays[Tcomet2::kArraysRoom];

// They hold nothing but memory, so the process ends without destroying them: freeing
// every line of a large source one by one at exit would cost a noticeable part of
// assembling it.
// The holder's storage is in the zero-filled globals, as the machine's constructor wants;
// it starts a page, as the test that counts the pages a start writes lays it.
union NeverDestroyed {
  Globals g;
  // Built in place without a value-initialising fill: a start writes none of their
  // large arrays.
  NeverDestroyed() { new (&g) Globals(machineArrays); }
  ~NeverDestroyed() {}
};

alignas(4096) NeverDestroyed holder;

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
