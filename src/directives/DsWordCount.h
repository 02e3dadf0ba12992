// The DS word count belongs to the address passes, which stand above the directive
// checks; the DS step of the operand checks calls it through these declarations and
// the address passes define them. Each reads operand 1 of the DS line (what the DS
// operand check left there) as the count, sets word_kazu, makes the zero words and
// applies the engine's memory limits.
#pragma once

int SetWordKazuAtDS_NWCS(int line);   // NaW, NWW
int SetWordKazuAtDS_NWPCS(int line);  // WP
int SetWordKazuAtDS_NACS(int line);   // NA
int SetWordKazuAtDS_APCS(int line);   // AP
