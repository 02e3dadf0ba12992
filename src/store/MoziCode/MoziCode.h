// The encoding of the source file last examined by the wide engines' detection.
#pragma once
#include <string>
#include <string_view>

struct TMoziCode {
  int MoziCodeKind = 0;  // 0 no byte-order mark, 2 UTF-16 with mark, 3 UTF-8 with mark
  std::string BomHexStr;
  int CodePage = 0;  // 0 undecided, 932, 65001, 1200, 1201
  std::string MoziCodeName;
  std::wstring MoziCodeNameW;
};

std::string DetBOM_MzC(const std::string& fname);
int Det_sjisMzC(const std::string& fname);
// The code page the detection finds for a file of these bytes (all of it, as read in
// binary mode), the counting on whatever the simple-title index: the mark's (65001,
// 1200, 1201), else 932 or 65001. Nothing is printed and the record is left as it is.
int CodePageOfBytes(std::string_view bytes);

extern TMoziCode* const MoziCodeP;
