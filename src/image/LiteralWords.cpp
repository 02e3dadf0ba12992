#include "image/LiteralWords.h"

int SetLiteCharConstMryInNWBD(int, std::wstring) { return -1; }
int SetLiteCharConstMryInNABD(int, std::string) { return -1; }
