// Where the programs of a file begin and end: the presence pass (any START, any
// END, the last END after the last START) and the layout pass (the START and END
// lines of every program, their labels, counts and order, the program count, the
// first program without RET, the program records).
#pragma once

int StartEnd10W();   // NaW, NWW, WP presence: 0, -1 no START, -3 no END, -4 END before START
int StartEnd10NA();  // AP, NA presence
int StartEnd20W();   // NaW, NWW, WP layout: -1, -3, -4, -5, -6, -7, minus the errors, or 0
int StartEnd20NA();  // AP, NA layout

int CkStartEndExistNH();  // NH presence: 0, -1, -3, -4
int StartEnd20N();        // NH layout: 1 no START, 3 no END, 2 counts differ, else 0
