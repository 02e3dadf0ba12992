// NH IN/OUT operands and expansion, and the START operand: run by the NH address pass.
#pragma once

class TCorrectScode;

int CkMacroOprndNH(TCorrectScode& cs, int line, int oprnd);
int InOut1NH(TCorrectScode& cs, int line);
int LabelAdrOfLineNH(TCorrectScode& cs, int line);
int CkStartAdrOperand(TCorrectScode& cs, int line);
