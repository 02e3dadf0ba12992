/*
 * Prints the note CallUp gives for a hook never connected.
 */
#include "store/Hooks.h"

#include <ostream>

#include "platform/Console.h"
#include "store/MsgKit.h"

void HookNotConnected(const char* name) {
  msg::Note(plat::ConA(), msg::Fill("Prg. Error: %1 is not connected.", {std::string(name)}));
}
