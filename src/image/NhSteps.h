// The steps the NH checks take over each program, in their order: the checks run them
// and stop where they say, and the link's second look runs them all again over the
// rows the checks started from. Written once, so the two looks can never differ.
#pragma once

class TCorrectScode;

// What the checks look at after a step: its result (not 0 stops them, and it is what
// they answer), the errors counted so far, or both.
enum class NhStop : unsigned char { kNone, kOnResult, kOnErrors, kOnResultOrErrors };

struct NhStep {
  // prg: the program; first and last: its START and END lines.
  int (*run)(TCorrectScode& cs, int prg, int first, int last);
  NhStop stop;
  bool StopsOnResult() const { return stop == NhStop::kOnResult || stop == NhStop::kOnResultOrErrors; }
  bool StopsOnErrors() const { return stop == NhStop::kOnErrors || stop == NhStop::kOnResultOrErrors; }
};

struct NhSteps {
  const NhStep* first;
  const NhStep* last;
  const NhStep* begin() const { return first; }
  const NhStep* end() const { return last; }
};

// From the START/END layout of the program to its DC/DS words.
NhSteps NhFrontSteps();
