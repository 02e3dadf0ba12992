// The shared objects of the program, as one object built once before main in member
// order (shell/Globals.cpp). Each is reached through its pointer, declared by the floor
// of its type; this header is for their building and the test of what it touches.
#pragma once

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

struct Globals {
  struct LocaleStep {
    LocaleStep() { plat::SetUserLocale(); }
  };

  // The machine lays its arrays in `machineRoom`, kArraysRoom bytes of zero storage.
  explicit Globals(void* machineRoom) : comet2{Tcomet2::OnZeroedStorage{machineRoom}} {}

  TBasicData basicData{TBasicData::OnZeroedStorage{}};
  TMsgStore msgStore;
  EditorState editorState;
  TModeFlags modeFlags;
  TMoziCode moziCode;
  TTimeVcl timeVcl;
  LocaleStep locale;
  TEngineData engineData{TEngineData::OnZeroedStorage{}};
  Tcomet2 comet2;
  TCorrectScode correctScode{TCorrectScode::OnZeroedStorage{}};
  TLabelSpace labelSpace;
};
