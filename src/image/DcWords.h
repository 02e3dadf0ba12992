// The words of DC constants: every constant of every DC line of a program gets its
// kind, value and word count (character constants their character words), and the
// line its word count. The memory image copies them into memory.
#pragma once

#include "image/Passes.h"

struct ConstItemW;
struct ConstItemA;

// AP: run by its link only.
int SetMryInAtDC_APCS(int prg);
// The link's run of the wide engines, after the checks' run over the same lines.
int SetMryInAtDCLinkNW(TCorrectScode& cs, int prg);

// One constant of a wide DC line, by kind.
int CkCharConstAtDCandMryInNW(TCorrectScode& cs, int line, int k);
int CkAdrConstAtDCandMryInNW(TCorrectScode& cs, int line, int k);
int HexAtDCandMryInNW(int line, int k);
int CkDecAtDCandMryInNW(TCorrectScode& cs, int line, int k);

// One constant of a narrow DC line, by kind (the AP and NA members behave alike).
int CkCharConstAtDCandMryInA(int line, int k);
int HexAtDCandMryInA(int line, int k);
int CkAdrConstAtDCandMryInAP(TCorrectScode& cs, int line, int k);
int CkAdrConstAtDCandMryInNA(TCorrectScode& cs, int line, int k);
int CkDecAtDCandMryInAP(int line, int k);
int CkDecAtDCandMryInNA(int line, int k);

// The character words of a character constant (wide item; narrow item from its wide
// text); the number made.
int CharConstToWordsW(ConstItemW& item);
int GetCharConstMozi(ConstItemA& item);
