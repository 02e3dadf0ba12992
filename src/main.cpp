#include <exception>
#include <ostream>

#include "App.h"
#include "platform/Console.h"
#include "shell/Game.h"
#include "store/EngineData.h"

int main() {
  ConnectFloors();
  // Each request guards itself and goes back to the menu; this is for what a driver
  // could raise while it starts, so that no exception ends the program unsaid.
  try {
    TGame game;
    Play(game);
  } catch (const std::exception& e) {
    plat::ConA().clear();
    const bool english = EngineDataP->Lang != 0;
    plat::ConA() << '\n'
                 << (english ? "Error : Plenkor could not go on (" : "エラー： Plenkor を続けられなくなりました（")
                 << e.what() << (english ? ")." : "）。") << std::endl;
  }
  return 0;
}
