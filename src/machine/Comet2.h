// The one COMET II machine. (Placeholder: the machine's own work fills this in.)
#pragma once
#include <string>

struct Tcomet2 {
  Tcomet2();
  int LangFlag = 0;
  int maxAdr = 0;
  int MaxExeKazu = 0;
  int MaxExeKazuDigits = 0;
};

void InitComet2(Tcomet2& m);
int Run3NW(Tcomet2& m);
int Run3NA(Tcomet2& m);
int Run3(Tcomet2& m);
int SetMaxExeKazu(Tcomet2& m);
int SetMaxExeKazuDigits();
int DspAssembledMryNote(const std::string& dumpName);
int DspResultantMryNote(const std::string& dumpName);
int DspRegMry70NW(Tcomet2& m, const std::string& dumpName);
int DspRegMry68NA(Tcomet2& m, const std::string& dumpName);
int DspRegMry68NH(Tcomet2& m, const std::string& dumpName);

extern Tcomet2* const Comet2P;
