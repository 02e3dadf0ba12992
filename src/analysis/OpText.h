// The opcode of every line must be a mnemonic the engine knows, written exactly.
// An unknown one is reported with hints at its usual causes.
#pragma once

class TCorrectScode;

int CkOpStrNW(TCorrectScode& cs, int prg);
int CkOpStrNACS(int prg);
// NH: fills the opcode table from the rows of the whole file, then checks program prg.
int op30(TCorrectScode& cs, int prg);

int RemoveNoOprndOpSemiColnNW(TCorrectScode& cs, int line);
int RemoveNoOprndOpSemiColnNACS(TCorrectScode& cs, int line);
int AnalystOPNWCS(TCorrectScode& cs, int line);
int AnalystOP(TCorrectScode& cs, int line);
