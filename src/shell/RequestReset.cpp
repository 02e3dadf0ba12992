/*
 * Resets the shared objects a request uses according to the RequestReset flags; the counters and
 * the checking object's pass state are cleared whatever the flags say.
 */
#include "shell/RequestReset.h"

#include "machine/Comet2.h"
#include "shell/Game.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"
#include "store/EngineData.h"
#include "store/MsgStore.h"

void ResetForRequest(const RequestReset& r) {
  TBasicData& bd = *BasicDataP;
  TCorrectScode& cs = *CorrectScodeP;
  if (r.wideLines) ClearBasicDataW(bd);
  if (r.narrowLines) ClearBasicDataA(bd);
  if (r.nhRows) {
    InitBasicData();
    LabelSpaceP->Init();
  }
  if (r.machine) InitComet2(*Comet2P);
  if (r.game != nullptr) r.game->ClearCounts();
  EngineDataP->ClearCounts();
  if (r.checkerTables) cs.Init();
  cs.ClearCounts();
  cs.ClearPassState();
  bd.ClearCounts();
  // Any negative lang, not only -1, keeps the current language; otherwise the line store and the
  // checking object are both given the same value.
  if (r.lang >= 0) {
    bd.SetLang(r.lang);
    cs.SetLang(r.lang);
  }
  if (r.messages) MsgStoreP->Clear();
  if (r.engineData) InitEngineData(*EngineDataP);
}
