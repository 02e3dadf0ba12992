/*
 * Checks CallUp, which passes its arguments to a function pointer and returns its result. For a
 * null pointer it instead prints "Prg. Error: <name> is not connected." and returns the
 * value-initialized result: 0, false, or nothing for void.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/Console.h"
#include "store/Hooks.h"

namespace {

// Written by the hooks, so a test can see which arguments arrived.
int gSeenLine, gSeenFirst;
std::string gSeenText;

int Adds(int a, int b) { return a + b; }
bool Remembers(int line, const std::string& text) {
  gSeenLine = line;
  gSeenText = text;
  return true;
}
void Moves(int* first, int* last) {
  gSeenFirst = *first;
  *first = *last;
}

TEST(Hooks, AConnectedCallGetsItsArgumentsAndGivesItsResult) {
  plat::ConCapture cap;
  EXPECT_EQ(CallUp(&Adds, "Adds", 40, 2), 42);
  EXPECT_TRUE(CallUp(&Remembers, "Remembers", 7, std::string("LOOP")));
  EXPECT_EQ(gSeenLine, 7);
  EXPECT_EQ(gSeenText, "LOOP");
  int first = 3, last = 9;
  CallUp(&Moves, "Moves", &first, &last);
  EXPECT_EQ(gSeenFirst, 3);
  EXPECT_EQ(first, 9);
  EXPECT_EQ(cap.Text(), "");
}

TEST(Hooks, ACallNeverConnectedSaysSoAndAnswersTheNeutralResult) {
  int (*adds)(int, int) = nullptr;
  bool (*remembers)(int, const std::string&) = nullptr;
  void (*moves)(int*, int*) = nullptr;
  plat::ConCapture cap;
  EXPECT_EQ(CallUp(adds, "Adds", 40, 2), 0);
  EXPECT_FALSE(CallUp(remembers, "Remembers", 7, std::string("LOOP")));
  int first = 3, last = 9;
  // Nothing is called, so first keeps 3 and gSeenFirst is untouched.
  CallUp(moves, "Moves", &first, &last);
  EXPECT_EQ(first, 3);
  EXPECT_EQ(cap.Text(),
            "Prg. Error: Adds is not connected.\n"
            "Prg. Error: Remembers is not connected.\n"
            "Prg. Error: Moves is not connected.\n");
}

}  // namespace
