// The shared objects of a request taken back to what a fresh request finds, each by
// its own reset operations: the reset at the top of every request and around each
// unit test. The drivers' other clearing, where a mode starts or ends and around a
// link, stands in shell/Drivers.cpp.
#pragma once

class TGame;

// What a reset takes back. The counters of the engine data, the checking object and
// the line store, and the checking object's pass state, are always cleared.
struct RequestReset {
  TGame* game = nullptr;       // the application object: its counters too
  int lang = -1;               // the language of the line store and the checking object; -1 keeps it
  bool wideLines = true;       // the wide line and program records
  bool narrowLines = true;     // the narrow line and program records
  bool nhRows = false;         // the NH rows and program lists of the line store, and the
                               // label space the NH dump reads
  bool checkerTables = true;   // the NH tables of the checking object
  bool messages = true;        // the stored message records
  bool engineData = false;     // the engine data as the menu finds it
  bool machine = false;        // the COMET II machine
};

void ResetForRequest(const RequestReset& r);
