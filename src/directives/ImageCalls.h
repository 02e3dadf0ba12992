// Where the directive checks call the address passes, which stand above them (image/):
// the name lookup of the DC checks, of START's operand and of the IN/OUT expansion
// (image/AdrResolve.h), and the word counts of the DC and DS lines
// (image/DcWordsCount.h, image/DsWords.h). The top connects them once.
#pragma once
#include <string_view>

#include "store/Hooks.h"

struct ImageCalls {
  // The first program, in the order of the records, other than program `prg` whose
  // name is `name` (not empty); -1 when there is none. Indexed once while the pipeline
  // holds its program names; a program at a time otherwise.
  int (*otherPrgNamedW)(int prg, std::wstring_view name) = nullptr;  // OtherPrgNamedW
  int (*otherPrgNamedA)(int prg, std::string_view name) = nullptr;   // OtherPrgNamedA
  // The first line of program `prg`, from its START line up to its END line, labelled
  // `name`; -1 when there is none. Indexed once per program while the pipeline holds
  // its labels, or for the time of a pass that holds the program's scope; a lookup at
  // a time otherwise.
  int (*labelLineW)(int prg, std::wstring_view name) = nullptr;  // LabelLineW
  int (*labelLineA)(int prg, std::string_view name) = nullptr;   // LabelLineA
  // The DC word count: counts the words of the DC items of the line and sets its
  // word_kazu.
  int (*dcWordsNW)(int line) = nullptr;  // SetWordKazuAtDC_NWCS: NaW, NWW, WP
  int (*dcWordsA)(int line) = nullptr;   // SetWordKazuAtDCA: AP, NA
  // The DS word count: reads operand 1 of the DS line (what the DS operand check left
  // there) as the count, sets word_kazu, makes the zero words and applies the engine's
  // memory limits.
  int (*dsWordsNW)(int line) = nullptr;  // SetWordKazuAtDS_NWCS: NaW, NWW
  int (*dsWordsWP)(int line) = nullptr;  // SetWordKazuAtDS_NWPCS
  int (*dsWordsNA)(int line) = nullptr;  // SetWordKazuAtDS_NACS
  int (*dsWordsAP)(int line) = nullptr;  // SetWordKazuAtDS_APCS
};
// Connects the calls; answers those connected before.
inline ImageCalls ConnectImageCalls(const ImageCalls& calls) { return ConnectHooks(calls); }
inline const ImageCalls& TheImageCalls() { return ConnectedHooks<ImageCalls>(); }

// A name call of the width of Ch; -1 after the hook fault when it is not connected.
template <class Ch>
int CallNamed(int (*narrow)(int, std::string_view), int (*wide)(int, std::wstring_view), const char* narrowName,
              const char* wideName, int prg, std::basic_string_view<Ch> name) {
  if constexpr (sizeof(Ch) == 1) {
    if (narrow != nullptr) return narrow(prg, name);
    HookNotConnected(narrowName);
  } else {
    if (wide != nullptr) return wide(prg, name);
    HookNotConnected(wideName);
  }
  return -1;
}

template <class Ch>
int OtherPrgNamed(int prg, std::basic_string_view<Ch> name) {
  const ImageCalls& calls = TheImageCalls();
  return CallNamed<Ch>(calls.otherPrgNamedA, calls.otherPrgNamedW, "OtherPrgNamedA", "OtherPrgNamedW", prg, name);
}

template <class Ch>
int LabelLine(int prg, std::basic_string_view<Ch> name) {
  const ImageCalls& calls = TheImageCalls();
  return CallNamed<Ch>(calls.labelLineA, calls.labelLineW, "LabelLineA", "LabelLineW", prg, name);
}
