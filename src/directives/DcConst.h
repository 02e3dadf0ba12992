// The constants of one DC line, one by one, told apart by their first character:
// "#" hexadecimal, a digit or sign decimal, a capital letter an address constant (a
// label of the program or another program's name), an apostrophe a character
// constant. Faults are printed and counted; items are never changed; an address
// constant marks the line or program it names.
#pragma once

class TCorrectScode;

// Line records of NaW, NWW and WP: 0 when every item was examined, otherwise the
// positive value the walk stopped with.
int CkDC33NW(TCorrectScode& cs, int line);
int CkDC33NW_Hex(TCorrectScode& cs, int line, int item);        // 0
int CkDC33NW_Dec(TCorrectScode& cs, int line, int item);        // 0
int CkDC33NW_AdrConst(TCorrectScode& cs, int line, int item);   // 0 found, else the error count
int CkDC33NW_CharConst(TCorrectScode& cs, int line, int item);  // 0 closed, else 1

// Line records of AP and NA.
int CkDC33NA(TCorrectScode& cs, int line);
int CkDC33NA_Hex(TCorrectScode& cs, int line, int item);
int CkDC33NA_Dec(TCorrectScode& cs, int line, int item);
int CkDC33NA_AdrConst(TCorrectScode& cs, int line, int item);
int CkDC33NA_CharConst(TCorrectScode& cs, int line, int item);

// NH: the rows of one entry of the DC table.
int CkDC33(TCorrectScode& cs, int entry);
int CkDC33_Hex(TCorrectScode& cs, int entry, int row);
int CkDC33_Dec(TCorrectScode& cs, int entry, int row);
int CkDC33_AdrConst(TCorrectScode& cs, int entry, int row);
int CkDC33_CharConst(TCorrectScode& cs, int entry, int row);
