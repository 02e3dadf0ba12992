// The first passes over a freshly read file: every line gets its working text,
// lines of blanks or of a whole-line comment leave it, tabs before the first
// apostrophe become blanks, and a file with nothing to assemble is refused.
#pragma once

int TabToSpaceW();  // NaW, NWW, WP: vecSrcW; always 0
int TabToSpaceA();  // AP, NA: vecSrcA; always 0
int editNWB();      // NaW, NWW, WP: 0, or 1 after the empty-source error
int editNA();       // AP, NA: 0 or 1
int editN();        // NH rows: 0 or 1
