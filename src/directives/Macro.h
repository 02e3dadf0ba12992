// The macro instructions IN, OUT (twelve words: save GR1/GR2, load the two addresses,
// SVC 1 or 2, restore) and RPUSH, RPOP (save or restore GR1 to GR7). The comma rules
// and word counts run in the operand checks; the operand checks and the words of IN and
// OUT, and the words of RPUSH and RPOP, run in the address passes. Operations of the
// checking object take it first; all take the line index.
#pragma once

class TCorrectScode;

// ---- IN/OUT comma rules and word count 12 (0, or 1 for an opcode that is no macro) ----
int macro2NWPCS(TCorrectScode& cs, int line);  // WP
int macro2APCS(TCorrectScode& cs, int line);   // AP
int macro2NWCS(TCorrectScode& cs, int line);   // NaW, NWW
int macro2NACS(TCorrectScode& cs, int line);   // NA
int InOutCommaNH(TCorrectScode& cs, int line); // NH

// ---- IN/OUT operand k (1 or 2): 0 when it may be a label, 1 after an error or when
// an earlier error makes the check pointless ----
int address3_ckNWP(TCorrectScode& cs, int line, int k);     // WP
int address3_ck(TCorrectScode& cs, int line, int k);        // AP
int CkInOutAdrConstNW(TCorrectScode& cs, int line, int k);  // NaW, NWW
int CkInOutAdrConstNA(TCorrectScode& cs, int line, int k);  // NA
int CkMacroOprndNH(TCorrectScode& cs, int line, int k);     // NH

// ---- IN/OUT expansion: 0 when all twelve words were made, 1 otherwise ----
int InOut1NWP(TCorrectScode& cs, int line);  // WP
int InOut1(TCorrectScode& cs, int line);     // AP
int InOut1NW(TCorrectScode& cs, int line);   // NaW, NWW
int InOut1NA(TCorrectScode& cs, int line);   // NA
int InOut1NH(TCorrectScode& cs, int line);   // NH: into the macro word area
// NH: the address of the labelled line `line`, appended to the macro word area; 0.
int LabelAdrOfLineNH(TCorrectScode& cs, int line);
// NH: one more word in the macro word area of the program at work (the NH address pass
// lays the RPUSH and RPOP words with it); a word past the area's end is dropped. 0.
int AppendMacroWordNH(TCorrectScode& cs, int word);

// ---- RPUSH/RPOP: word count 14 or 7 and the no-operand rule (0, or 1 for an opcode
// that is no such macro) ----
int macroR2NWPCS(TCorrectScode& cs, int line);  // WP
int macroR2APCS(TCorrectScode& cs, int line);   // AP
int macroR2NWCS(TCorrectScode& cs, int line);   // NaW, NWW
int macroR2NACS(TCorrectScode& cs, int line);   // NA
int macroR(TCorrectScode& cs, int line);        // NH

// ---- RPUSH/RPOP words at the address pass's location counters, which they advance;
// 0. The NW members serve NaW, NWW and WP, the NA members AP and NA ----
int SetRPushWordsNW(int line, int& relAdr, int& abAdr);
int SetRPopWordsNW(int line, int& relAdr, int& abAdr);
int SetRPushWordsNA(int line, int& relAdr, int& abAdr);
int SetRPopWordsNA(int line, int& relAdr, int& abAdr);
