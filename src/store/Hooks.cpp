#include "store/Hooks.h"

#include <ostream>

#include "platform/Console.h"

void HookNotConnected(const char* name) {
  plat::ConA() << "Prg. Error: " << name << " is not connected." << std::endl;
}
