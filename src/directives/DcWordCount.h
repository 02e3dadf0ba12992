// The DC word count belongs to the address passes, which stand above the directive
// checks; the DC step of the operand checks calls it through these declarations and
// the address passes define them. Each counts the words of the DC items of the line
// and sets its word_kazu.
#pragma once

int SetWordKazuAtDC_NWCS(int line);  // NaW, NWW, WP
int SetWordKazuAtDCA(int line);      // AP, NA
