// NH address pass and its literal words; the address-operand check of one line.
// AdrCk3 itself is declared with the other pipeline steps (image/Passes.h).
#pragma once

class TCorrectScode;

int CkAdrConst3(TCorrectScode& cs, int line, int oprnd);
int SetLiteDecConstMryInNH(TCorrectScode& cs, int line, int oprnd);
int SetLiteCharConstMryInNH(TCorrectScode& cs, int line, int oprnd);
int SetLiteCharBytesMryInNH(TCorrectScode& cs, int line, int oprnd);
