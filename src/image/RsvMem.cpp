/*
 * Forwards the reserved memory size to and from the basic data store.
 */
#include "image/RsvMem.h"

#include "store/BasicData.h"

void SetRsvMemKazu(int words) { BasicDataP->SetRsvMemKazu(words); }

int GetRsvMemKazu() { return BasicDataP->GetRsvMemKazu(); }
