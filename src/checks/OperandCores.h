// The operand checks every instruction family is built from: the first operand as a
// general register with its comma, the address operand, the index register after it
// and the second register of the r1,r2 form. One member per engine; each takes the
// line index (the line's place in vecSrcW/vecSrcA, or its row in the NH tables of
// TCorrectScode), prints its faults at once and counts them on TCorrectScode.
#pragma once
#include <string>
#include <string_view>

#include "store/CorrectScode.h"

// ---- operand flags ----
// They are the checking object's OprndFlags.

// Whether an operand, read in place by the caller, is present; the answer is also left
// in OprndAriFlag, as the flag accessors below leave it.
template <class View>
inline bool MarkPresent(const View& operand) {
  const bool present = !operand.empty();
  CorrectScodeP->OprndFlags.OprndAriFlag = present ? 1 : 0;
  return present;
}

// Operand idx of the line present (0 the operand field, 1 to 4 the operands); the
// answer is also left in OprndAriFlag.
bool GetOprndAriFlagW(int line, int idx);   // NaW, NWW
bool GetOprndAriFlagWP(int line, int idx);  // WP
bool GetOprndAriFlag(int line, int idx);    // NA
bool GetOprndAriFlagAP(int line, int idx);  // AP
// CommaAriFlagForNextOprnd as a truth; the trace names the caller in the report of a
// value that is neither 0 nor 1.
bool GetCommaAriFlagForNextOprnd(std::string trace);
// The same for the checks every line passes through: the trace is made only for the
// report of a flag that is neither 0 nor 1.
template <class MakeTrace>
inline bool CommaAriFlag(MakeTrace makeTrace) {
  const unsigned char flag = CorrectScodeP->OprndFlags.CommaAriFlagForNextOprnd;
  if (flag == 0 || flag == 1) return flag == 1;
  return GetCommaAriFlagForNextOprnd(makeTrace());
}

// ---- first operand: a general register and its comma ----
// Results: the running error counter of TCorrectScode. Callers stop the line on a
// value above 0; on 0 operand 1 is "GR", a digit 0 to 7 and a comma.
int CkOpTypeOprndOneNW(int line, std::wstring_view mnemonic, std::wstring_view jaName, std::wstring_view enName);
int CkOpTypeOprndOneNWCS(int line, std::wstring_view mnemonic, std::wstring_view jaName, std::wstring_view enName);
int CkOpTypeOprndOneWP(int line, std::wstring_view mnemonic, std::wstring_view jaName, std::wstring_view enName);
int CkOpTypeOprndOneNWPCS(int line, std::wstring_view mnemonic, std::wstring_view jaName, std::wstring_view enName);
int CkOpTypeOprndOneNA(int line, std::string_view mnemonic, std::string_view jaName, std::string_view enName);
int CkOpTypeOprndOneNACS(int line, std::string_view mnemonic, std::string_view jaName, std::string_view enName);
int CkOpTypeOprndOneAP(int line, std::string_view mnemonic, std::string_view jaName, std::string_view enName);
int CkOpTypeOprndOneAPCS(int line, std::string_view mnemonic, std::string_view jaName, std::string_view enName);
int CkOpTypeOprndOne(int line, std::string_view mnemonic);  // NH
// Is operand 1 a lone register name with its comma? (Reports a missing comma.)
bool CkCommaNeededNW(int line);
bool CkCommaNeededWP(int line);
bool CkCommaNeededNA(int line);
bool CkCommaNeededAP(int line);
bool GRxLabelAllComma(int line);  // NH
// Explains a wrong register name (GR8/GR9, a digit first, small letters); the number
// of findings.
int AnalystNW(std::wstring_view oprnd, int line);
int Analyst(std::string_view oprnd, int line);
int AnalystRegMoziNA(int line);  // NH: operand 1 of the line's table row

// ---- address operand n (1 for adr,x, 2 for r,adr,x) ----
// 2 accepted (word_kazu 2, second word 0), 1 a comma missing before a following
// operand, 0 an empty operand or a lone comma.
int CkAdrOperandNW(int line, int n);
int CkAdrOperandNWPCS(int line, int n);
int CkAdrOperandNA(int line, int n);
int CkAdrOperandAPCS(int line, int n);
int CkAdrOperandN(int line, int n);  // NH

// ---- index register: operand n after the address ----
// 0 passed (with or without index register; its number ORed into the first word),
// 1 after an error.
int RegXNWCS(int line, int n);
int RegXNWPCS(int line, int n);
int RegXNA(int line, int n);
int RegXAPCS(int line, int n);
int RegX(int line, int n);  // NH
// Explains a malformed index register; the number of errors printed.
int AnalystIndexRegNWCS(int line, int n);
int AnalystIndexRegNWPCS(int line, int n);
int AnalystIndexRegNACS(int line, int n);  // NA and AP
int AnalystIndexReg(int line, int n);  // NH

// ---- second register of the r1,r2 form ----
// Operand 2 begins with "GR" and a digit 0 to 7 (the caller ORs the digit into the
// first word); judges what follows it. 0 acceptable, 1 after an error.
int r2NWCS(int line);
int r2NWP(int line);
int r2NACS(int line);
int r2APCS(int line);
int r2(int line);  // NH
