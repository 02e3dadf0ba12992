// Neutral bodies: the line analysis fills these in with its full-width checks
// (ZenKakuSpaceAnalystNW, ZenKakuSpaceAnalyst, AnalystZenKSpace20NA). Until then a
// refused word gets no full-width report.
#include "checks/AnalysisCalls.h"

int CallZenKakuSpaceAnalystNW(std::wstring /*word*/, int /*line*/) { return 0; }
int CallZenKakuSpaceAnalyst(std::string /*word*/, int /*line*/) { return 0; }
int CallAnalystZenKSpace20NA(std::string /*word*/, int /*line*/) { return 0; }
