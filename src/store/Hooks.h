// A call from a floor up to a floor above it. The lower floor declares the call as a
// pointer in a small struct of its own (one per hand-off) and the top connects every
// such struct once, before any request. A call whose pointer was never connected is a
// fault of the build, never a check to pass over: it says so in one line and answers
// the neutral result.
#pragma once
#include <type_traits>
#include <utility>

// The one connected copy of a floor's struct of hooks.
template <class Hooks>
Hooks& ConnectedHooks() {
  static Hooks hooks;
  return hooks;
}
// Connects a floor's hooks; answers those connected before.
template <class Hooks>
Hooks ConnectHooks(const Hooks& hooks) {
  const Hooks before = ConnectedHooks<Hooks>();
  ConnectedHooks<Hooks>() = hooks;
  return before;
}

// The "Prg. Error" line of a call up that finds nothing connected; `name` is the call.
void HookNotConnected(const char* name);

template <class R, class... P, class... A>
R CallUp(R (*fn)(P...), const char* name, A&&... args) {
  if (fn == nullptr) {
    HookNotConnected(name);
    if constexpr (!std::is_void_v<R>) return R();
    else return;
  }
  return fn(std::forward<A>(args)...);
}
