// A tidied DC list cut into its constants, each with its text as written; the items
// are kept for the word counts and memory words and checked at once, one by one.
#pragma once

class TCorrectScode;

// 1 when the check of the constants stopped at a fault, else 0.
int TakeOutOprndsAtDC_NWP(TCorrectScode& cs, int line);  // WP (-2 without buffer)
int TakeOutOprndsAtDC_AP(TCorrectScode& cs, int line);   // AP
int CharConstAtDCW(TCorrectScode& cs, int line);         // NaW, NWW
int CharConstAtDCA(TCorrectScode& cs, int line);         // NA
// NH: row `line` of the NH line store from `pos` into the next entry of the DC table
// (at most 20 constants a line, 55 DC lines a program); 1 after too many constants or
// lines, or when the check of the constants stopped at a fault, else 0.
int dcTakeOutOperand(TCorrectScode& cs, int line, int pos);
