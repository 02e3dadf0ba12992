// The operand-check dispatchers, one per engine, called once per program: each line of
// the program goes to the check of its mnemonic. 0 when every line was dispatched, -2
// when an opcode that is no instruction stopped the dispatch. The NH dispatcher is
// TCorrectScode::OpCk (always 0; it goes on past an unknown opcode).
#pragma once

int OpCkNWCS(int prg);    // NaW, NWW
int OpCkWPCS(int prg);    // WP
int OpCkNA10CS(int prg);  // NA
int OpCkAP10CS(int prg);  // AP
