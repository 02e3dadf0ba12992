#include <exception>
#include <ostream>

#include "App.h"
#include "platform/Console.h"
#include "shell/Game.h"
#include "store/EngineData.h"
#include "store/MsgKit.h"

namespace {
// What a fault outside any request says: the text before and after the library's own
// words. [language][before, after]
const msg::Tx kFaultTx[2][2] = {
    {TX("\nエラー： Plenkor を続けられなくなりました（"), TX("）。")},
    {TX("\nError : Plenkor could not go on ("), TX(").")},
};
}  // namespace

int main() {
  ConnectFloors();
  // Each request guards itself and goes back to the menu; this is for what a driver
  // could raise while it starts, so that no exception ends the program unsaid.
  try {
    TGame game;
    Play(game);
  } catch (const std::exception& e) {
    plat::ConA().clear();
    const msg::Tx(&t)[2] = kFaultTx[msg::Col(*EngineDataP)];
    plat::ConA() << t[0].a() << e.what() << t[1].a() << std::endl;
  }
  return 0;
}
