// Splitting each line of a program into its fields: label, the rest after it, the
// opcode and the operand-and-comment text. NaW/NWW also fill the fixed operand row,
// WP its operand buffer; AP and NA only the texts.
#pragma once

int SplitLineFieldsW(int prg);
int SplitLabelRestW(int prg);
int SplitLineFieldsA(int prg);

int TakeOutOpStrW(int prg);
int TakeOutOpStrA(int prg);

int TakeOutOprndComStrNW2(int prg);
int TakeOutOprndComStrNWP2(int prg);
int TakeOutOprndComStrNA(int prg);

// A line without a comment takes its trimmed operand-and-comment text as comment.
int SetComFromOprndComW(int line);
