// Why START or END was not recognised: a full-width blank next to the keyword or a
// semicolon glued to it. Each check explains the first line that shows a cause and
// counts one error on TEngineData.
#pragma once

int DetSTARTatZenKakuSpace();  // NH: 1 after a hint, else 0
int DetENDatZenKakuSpace();    // NH: 1 after a hint, else 0
int CkSTART_LR_N();            // NH: always 0
int CkEnd_LR_N();              // NH: always 0
int CkEnd_LR_W();              // NaW, NWW, WP: -1 after a hint, else 0
int CkEnd_LR_A();              // AP, NA: -1 after a hint, else 0
