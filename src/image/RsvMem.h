// The reserved memory size: the number of words the programs of the loaded file
// occupy, that is the first absolute address after the last program, its literals
// included. The address pass of the last program writes it; the run loops and dump
// writers read it.
#pragma once

// Stores the size in words.
void SetRsvMemKazu(int words);
// The stored size in words.
int GetRsvMemKazu();
