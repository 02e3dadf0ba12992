// The link steps: all programs of a file laid one after another into the memory of the
// machine. Each builds the DC words and runs the address pass once more for every
// program (so references to later labels and programs take their final addresses),
// checks the total size, fills the address-to-line map (wide engines) and writes the
// memory image. Results: 0 when the image is complete; -(i+1) when program i left
// errors; -2 when the programs do not fit.
//
// The first argument is the application object (TGame); its counters are overwritten
// with the sums of the engine data, the checking object and the loaded file, and count
// the link's own faults. Only its base part is used.
#pragma once

class TCommonBase;

int Link31NWGM(TCommonBase& game);   // NaW, NWW/NwW
int Link31NWPGM(TCommonBase& game);  // WP
int Link31APGM(TCommonBase& game);   // AP
int Link31NAGM(TCommonBase& game);   // NA

// The total size of the programs of the file: 0 when it fits, -1 above 65535 words,
// -2 above 65035 words (the machine's 65536 less the 500-word stack area, less one).
int CkMaxMrySizeNW();
int CkMaxMrySizeNA();

// The address-to-line map of the machine from vecSrcW and the program records: each
// address up to 65035 that a line's words or literal cover gets the line's index.
void SetAdrLineMapNW();
// The index of the line of vecSrcW whose words, or else whose literal, cover `adr`;
// -1 for none.
int GetLineOfAdrNW(int adr);
