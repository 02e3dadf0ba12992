#include "analysis/SplitFields.h"

int SplitLineFieldsW(int) { return 0; }
int SplitLabelRestW(int) { return 0; }
int SplitLineFieldsA(int) { return 0; }
int TakeOutOpStrW(int) { return 0; }
int TakeOutOpStrA(int) { return 0; }
int TakeOutOprndComStrNW2(int) { return 0; }
int TakeOutOprndComStrNWP2(int) { return 0; }
int TakeOutOprndComStrNA(int) { return 0; }
int SetComFromOprndComW(int) { return 0; }
