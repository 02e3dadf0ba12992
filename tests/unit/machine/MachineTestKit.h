// Shared helpers of the machine tests: the three run loops as a table, a fixture
// that resets the global machine and captures the console, and the texts every
// run prints around its messages.
#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "machine/Comet2.h"
#include "platform/CodePage.h"
#include "platform/Console.h"
#include "shell/RequestReset.h"
#include "shell/TimeVcl/TimeVcl.h"
#include "store/BasicData.h"
#include "store/CorrectScode.h"

namespace mtest {

enum Engine { kNW = 0, kNA = 1, kNH = 2 };

struct Loop {
  const char* name;
  int (*run)(Tcomet2&);
  Engine engine;
};
inline const Loop kLoops[3] = {{"Run3NW", Run3NW, kNW}, {"Run3NA", Run3NA, kNA}, {"Run3", Run3, kNH}};

inline std::string U(const std::string& cp932) { return plat::Cp932ToUtf8(cp932); }

// Around every run: the start text, and after a normal end the end text and the
// run time followed by its tail.
inline std::string StartText(int lang) {
  return U(lang == 0 ? "\n演算実行 開始、しばらくお待ちください。\nCOMET2 実行中 "
                     : "The comet2 starts running, please wait for a moment ...,\n");
}
inline std::string EndText(int lang) {
  return U(lang == 0 ? "--> 終了\n" : "and it has come to an end of the program\nin ");
}
// The run time as the loop printed it (the marks stay as the run left them).
inline std::string TimeText(Engine e, int lang) {
  std::string t = e == kNW ? plat::WideToUtf8(DetTimeDiff_GeneralW("RunTime"))
                           : plat::Cp932ToUtf8(DetTimeDiff_GeneralA("RunTime"));
  return t + U(lang == 0 ? " 実行時間 " : ". ");
}

inline void Place(Tcomet2& m, int adr, std::initializer_list<int> words) {
  for (int w : words) m.Mry[static_cast<size_t>(adr++)] = w;
}

// Resets the global machine and the line store, and captures the console.
class MachineFixture : public ::testing::Test {
 protected:
  MachineFixture() : m(*Comet2P) {}
  void SetUp() override {
    ResetForRequest({.nhRows = true, .machine = true});
    m.LangFlag = 0;
    m.EffAdr = 0;
    plat::ConSetScript("");
  }
  void TearDown() override {
    plat::ConClearScript();
    m.LangFlag = 0;
    ResetForRequest({.nhRows = true, .machine = true});
  }
  std::string Out() const { return cap.Text(); }

  Tcomet2& m;
  plat::ConCapture cap;
};

}  // namespace mtest
