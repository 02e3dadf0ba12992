// The per-instruction operand checks of the machine instructions, one member per
// engine. Each checker takes the line index (the line's place in vecSrcW/vecSrcA, or
// its row in the NH tables of TCorrectScode), prints and counts its faults on
// TCorrectScode, and builds the line's first word and word count. The dispatchers
// ignore the results; the summed counters decide.
#pragma once
#include <string>
#include <string_view>

#include "store/Engines.h"

// ---- arithmetic and logical: ADDA, ADDL, SUBA, SUBL, AND, OR, XOR ----
int adda2NWCS(int line);
int addl2NWCS(int line);
int suba2NWCS(int line);
int subl2NWCS(int line);
int and2NWCS(int line);
int or2NWCS(int line);
int xor2NWCS(int line);
int adda2NWPCS(int line);
int addl2NWPCS(int line);
int suba2NWP(int line);
int subl2NWP(int line);
int and2NWPCS(int line);
int or2NWPCS(int line);
int xor2NWPCS(int line);
int adda2NACS(int line);
int addl2NACS(int line);
int suba2NACS(int line);
int subl2NACS(int line);
int and2NACS(int line);
int or2NACS(int line);
int xor2NACS(int line);
int adda2APCS(int line);
int addl2APCS(int line);
int suba2AP(int line);
int subl2AP(int line);
int and2APCS(int line);
int or2APCS(int line);
int xor2APCS(int line);
int adda2(int line);
int addl2(int line);
int subaCkNH(int line);
int sublCkNH(int line);
int and2(int line);
int or2(int line);
int xorCkNH(int line);

// ---- compare: CPA, CPL ----
int cpa2NWCS(int line);
int cpl2NWCS(int line);
int cpa2NWPCS(int line);
int cpl2NWPCS(int line);
int cpa2NACS(int line);
int cpl2NACS(int line);
int cpa2APCS(int line);
int cpl2APCS(int line);
int CkCpaOprnd2N(int line);
int CkCplOprnd2N(int line);

// ---- load, store, load address: LD, ST, LAD ----
int ld2NWCS(int line);
int st2NWCS(int line);
int lad2NWCS(int line);
int ld2NWPCS(int line);
int st2NWP(int line);
int lad2NWPCS(int line);
int ld2NACS(int line);
int st2NACS(int line);
int lad2NACS(int line);
int ld2APCS(int line);
int st2AP(int line);
int lad2APCS(int line);
int ld2(int line);
int st2N(int line);
int lad2N(int line);
// LAD's warning about GR8/GR9 as operand 2; always 0.
int AnalystGR89NWCS(int line);
int AnalystGR89NWPCS(int line);
int AnalystGR89NACS(int line);
int AnalystGR89APCS(int line);
int AnalystGR89(int line);
// The two lines refusing the r1,r2 form, counted as one error; always 0.
int DspSyntaxErrorMsgWP(int line, std::wstring mnemonic);
int DspSyntaxErrorMsgAP(int line, std::string mnemonic);

// ---- shifts: SLA, SRA, SLL, SRL ----
int sla2NWCS(int line);
int sra2NWCS(int line);
int sll2NWCS(int line);
int srl2NWCS(int line);
int sla2NWP(int line);
int sra2NWP(int line);
int sll2NWP(int line);
int srl2NWP(int line);
int sla2NACS(int line);
int sra2NACS(int line);
int sll2NACS(int line);
int srl2NACS(int line);
int sla2AP(int line);
int sra2AP(int line);
int sll2AP(int line);
int srl2AP(int line);
int slaCkNH(int line);
int sraCkNH(int line);
int sllCkNH(int line);
int srlCkNH(int line);

// ---- first operand of the jumps, CALL, PUSH, SVC (an address) and POP (a register) ----
// Results: the running error counter of TCorrectScode (callers stop the line above 0).
int CkOpTypeOprndOneAdrNW(int line, std::wstring_view mnemonic, std::wstring_view jaName, std::wstring_view enName);
int CkOpTypeOprndOneAdrNWCS(int line, std::wstring_view mnemonic, std::wstring_view jaName, std::wstring_view enName);
int CkOpTypeOprndOneRegNW(int line, std::wstring_view mnemonic);
bool CkCommaNotNeededNW(int line, std::wstring_view mnemonic);
int CkOpTypeOprndOneAdrWP(int line, std::wstring_view mnemonic, std::wstring_view jaName, std::wstring_view enName);
int CkOpTypeOprndOneAdrNWPCS(int line, std::wstring_view mnemonic, std::wstring_view jaName, std::wstring_view enName);
int CkOpTypeOprndOneRegWP(int line, std::wstring_view mnemonic);
bool CkCommaNotNeededWP(int line, std::wstring_view mnemonic);
int CkOpTypeOprndOneAdrNA(int line, std::string_view mnemonic, std::string_view jaName, std::string_view enName);
int CkOpTypeOprndOneAdrNACS(int line, std::string_view mnemonic, std::string_view jaName, std::string_view enName);
int CkOpTypeOprndOneRegNA(int line, std::string_view mnemonic);
bool CkCommaNotNeededNA(int line, std::string_view mnemonic);
int CkOpTypeOprndOneAdrAP(int line, std::string_view mnemonic, std::string_view jaName, std::string_view enName);
int CkOpTypeOprndOneAdrAPCS(int line, std::string_view mnemonic, std::string_view jaName, std::string_view enName);
int CkOpTypeOprndOneRegAP(int line, std::string_view mnemonic);
bool CkCommaNotNeededAP(int line, std::string_view mnemonic);
int CkOpTypeOprndOneAdr(int line, std::string_view mnemonic, std::string_view jaName, std::string_view enName);
int CkOpTypeOprndOneReg(int line, std::string_view mnemonic);
bool GRxLabelAll(int line, std::string_view mnemonic);

// ---- JMI, JNZ, JZE, JUMP, JPL, JOV, PUSH, CALL, SVC (adr[,x]) and POP (r) ----
int jmi2NWCS(int line);
int jnz2NWCS(int line);
int jze2NWCS(int line);
int jump2NWCS(int line);
int jpl2NWCS(int line);
int jov2NWCS(int line);
int push2NWCS(int line);
int call2NWCS(int line);
int svc2NWCS(int line);
int pop2NWCS(int line);
int jmi2NWPCS(int line);
int jnz2NWPCS(int line);
int jze2NWPCS(int line);
int jump2NWPCS(int line);
int jpl2NWPCS(int line);
int jov2NWPCS(int line);
int push2NWPCS(int line);
int call2NWPCS(int line);
int svc2NWP(int line);
int pop2NWPCS(int line);
int jmi2NACS(int line);
int jnz2NACS(int line);
int jze2NACS(int line);
int jump2NACS(int line);
int jpl2NACS(int line);
int jov2NACS(int line);
int push2NACS(int line);
int call2NACS(int line);
int svc2NACS(int line);
int pop2NACS(int line);
int jmi2APCS(int line);
int jnz2APCS(int line);
int jze2APCS(int line);
int jump2APCS(int line);
int jpl2APCS(int line);
int jov2APCS(int line);
int push2APCS(int line);
int call2APCS(int line);
int svc2AP(int line);
int svc2(int line);
// The AP dispatcher's POP step and the NH dispatcher's branch, PUSH, CALL and POP steps,
// held here as functions so that OpCkAP10CS and OpCk call them like every other check.
int pop2StepAP(int line);
int jmi2StepNH(int line);
int jnz2StepNH(int line);
int jze2StepNH(int line);
int jump2StepNH(int line);
int jpl2StepNH(int line);
int jov2StepNH(int line);
int push2StepNH(int line);
int call2StepNH(int line);
int pop2StepNH(int line);

// ---- instructions without operands (NOP, RET, EXIT, END, and RPUSH/RPOP) ----
// 0 when the text is empty; else the report naming operand 1 of the line, one error, 1.
int OpNoOperandNW(int line, std::wstring_view text);
int OpNoOperandNWP(int line, std::wstring_view text);
int OpNoOperandNACS(int line, std::string_view text);
int OpNoOperandAPCS(int line, std::string_view text);
int OpNoOperand(int line, std::string_view text);
// The member of engine E (NaW checks with NWW's).
template <class E, class Text>
int OpNoOperandOf(int line, const Text& text) {
  return PickEngine<E::id>(OpNoOperandNW, OpNoOperandNW, OpNoOperandNWP, OpNoOperandAPCS, OpNoOperandNACS,
                           OpNoOperand)(line, text);
}
