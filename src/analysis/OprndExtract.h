// Presetting, by each line's mnemonic, what no operand check will set: the word
// count, the operand count and the machine words. DC lines of the wide engines go on
// to the character-constant check of DC.
#pragma once

int ExtractAllOprndsNWCS(int prg);
int ExtractAllOprndsNWP(int prg);
int ExtractAllOprndsAP_CS(int prg);
int ExtractAllOprndsNA10CS(int prg);

// DC and DS stand together directly before END; these engines report nothing.
int DetDefLineNW(int prg);
int DetDefLineNACS(int prg);
