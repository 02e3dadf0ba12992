// What the address operands and the address pass call of the directive checks: the
// hexadecimal and decimal constant texts, the report of an unsuitable character, the
// START operand, the IN/OUT operands and expansion, and the RPUSH/RPOP words. The
// declarations are those of the directive checks' own headers (directives/ConstText.h,
// directives/Start.h, directives/Macro.h); once those headers are in this tree this
// file includes them instead, and AdrPassStandIns.cpp goes.
#pragma once
#include <cstddef>
#include <string>

class TCorrectScode;

int DetNonAdrConstMoziPosAW(TCorrectScode& cs, std::string text, size_t& pos);
int DetNonAdrConstMoziPosAW(TCorrectScode& cs, std::wstring text, int line, size_t& pos);
int CkHexConstG(TCorrectScode& cs, std::wstring text, int line, int k);
int CkHexConstGA(TCorrectScode& cs, std::string text, int line, int k);
int HexStrToIntG(TCorrectScode& cs, std::wstring text, int line, int k);
int HexStrToIntGA(TCorrectScode& cs, std::string text, int line, int k);
int CkDecConstG(TCorrectScode& cs, std::wstring text, int line, int k);
int CkDecConstGA(TCorrectScode& cs, std::string text, int line, int k);
int DecStrToIntG(TCorrectScode& cs, std::wstring text, int line, int k);
int DecStrToIntGA(TCorrectScode& cs, std::string text, int line, int k);

int CkStartAdrOperandWP(TCorrectScode& cs, int prg, int line, int k);
int CkStartAdrOperandAP(TCorrectScode& cs, int prg, int line, int k);
int CkStartAdrOperandNW(TCorrectScode& cs, int prg, int line);
int CkStartAdrOperandNA(TCorrectScode& cs, int prg, int line);

int address3_ckNWP(TCorrectScode& cs, int line, int k);
int address3_ck(TCorrectScode& cs, int line, int k);
int CkInOutAdrConstNW(TCorrectScode& cs, int line, int k);
int CkInOutAdrConstNA(TCorrectScode& cs, int line, int k);
int InOut1NWP(TCorrectScode& cs, int line);
int InOut1(TCorrectScode& cs, int line);
int InOut1NW(TCorrectScode& cs, int line);
int InOut1NA(TCorrectScode& cs, int line);

int SetRPushWordsNW(int line, int& relAdr, int& abAdr);
int SetRPopWordsNW(int line, int& relAdr, int& abAdr);
int SetRPushWordsNA(int line, int& relAdr, int& abAdr);
int SetRPopWordsNA(int line, int& relAdr, int& abAdr);
