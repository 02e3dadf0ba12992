// The settings file plenkor.ini and the setters it drives.
#pragma once
#include <string>

class TGame;

int ReadIniFile(const std::string& fname);
int WriteIniFile(const std::string& fname);
int WriteDefaultIniFile(const std::string& fname);
void SetLangInt(int v);
void SetSimpleTitleIndex(int v);
void SetBusyModeIndex(int v);
void SetTextEditorIndex(int v);
void SetLastSrcFileEd(const std::string& text);
std::string GetTextEditorPath(int index);
void SetTextEditorPathChH(const std::string& text);
void SetTextEditorPath(int index, const std::string& text);
// The game's editor index, set back to 0 with a line when it is out of range.
int GetTextEditorIndex(TGame& g);
