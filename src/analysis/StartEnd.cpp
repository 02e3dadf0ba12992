#include "analysis/StartEnd.h"

int StartEnd10W() { return 0; }
int StartEnd10NA() { return 0; }
int StartEnd20W() { return 0; }
int StartEnd20NA() { return 0; }
