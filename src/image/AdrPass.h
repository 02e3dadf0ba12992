// The address pass of every engine but NH: gives each line of one program its place in
// memory and its words, lays the literal pool after the last line and writes the
// program's size, literal start and last address. The members AdrCk53NWCS,
// AdrCk53NWPCS, AdrCk53NACS and AdrCk53APCS are declared with the later stages
// (image/Passes.h), whose pipelines and links call them.
#pragma once

// The two words of an address-form line at the counters, which advance by 2.
int SetTwoWordsNW(int line, int& rel, int& ab);
int Set2WordsOfLineA(int line, int& rel, int& ab);
