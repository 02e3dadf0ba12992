// The one console of the program. Narrow text (CP932) and wide text (UTF-16 units)
// go through two streams that feed one ordered sink, which writes UTF-8 to stdout.
// Input comes line by line from stdin (UTF-8 outside, CP932 inside).
#pragma once
#include <functional>
#include <ostream>
#include <string>

namespace plat {

std::ostream& ConA();   // narrow console stream, CP932 bytes
std::wostream& ConW();  // wide console stream, UTF-16 units
void ConFlush();        // pushes pending output to stdout

// Restores a stream's format state (base, width, fill, flags) when a message is done.
template <class Stream>
class StreamStateGuard {
 public:
  explicit StreamStateGuard(Stream& s) : s_(s), flags_(s.flags()), width_(s.width()), fill_(s.fill()) {}
  ~StreamStateGuard() {
    s_.flags(flags_);
    s_.width(width_);
    s_.fill(fill_);
  }
  StreamStateGuard(const StreamStateGuard&) = delete;
  StreamStateGuard& operator=(const StreamStateGuard&) = delete;

 private:
  Stream& s_;
  std::ios_base::fmtflags flags_;
  std::streamsize width_;
  typename Stream::char_type fill_;
};

// Tests: while a capture lives, console output goes to a buffer instead of stdout.
class ConCapture {
 public:
  ConCapture();
  ~ConCapture();
  ConCapture(const ConCapture&) = delete;
  ConCapture& operator=(const ConCapture&) = delete;
  std::string Text() const;  // what was written so far, as UTF-8
  void Reset();
};

// A look that must say nothing: while a ConHold lives, what is printed goes to it
// instead of the console, and is dropped with it. Holds nest; the latest holds. A
// character half written before a hold is finished after it, as if the hold had not
// been: what is written inside neither finishes it nor leaves a half of its own outside.
class ConHold {
 public:
  // The first half of a character, waiting for the next write: a CP932 lead byte, a
  // high surrogate.
  struct Halves {
    unsigned char narrowLead;
    unsigned wideHigh;
  };

  ConHold();
  ~ConHold();
  ConHold(const ConHold&) = delete;
  ConHold& operator=(const ConHold&) = delete;
  const std::string& Text() const { return held_; }  // what was printed meanwhile, as UTF-8

 private:
  std::string held_;
  std::string* outer_;
  Halves outerHalves_;
};

// Console input. Reads behave like the console reads they stand for; each returns
// false at the end of input, having extracted nothing. Of a line longer than any
// read takes only its first 4096 typed bytes are kept; the rest is read and dropped.
// GetLine: up to room-1 characters of the current line; the line end is consumed when
// reached, a longer line leaves its rest for the next read (like getline into a buffer
// followed by clearing the stream state).
bool ConGetLine(std::string& out, size_t room);
// GetNameLine: the same cut as GetLine, but the text comes as typed (UTF-8): a file
// or folder name keeps every character, also those CP932 lacks. A character is not
// cut in two; what does not fit is left for the next read whole.
bool ConGetNameLine(std::string& out, size_t room);
// GetWord: skips blanks and line ends, then reads one word of up to room-1 characters.
bool ConGetWord(std::string& out, size_t room);
// Skips blanks and line ends; false at the end of input.
bool ConSkipBlankLines();
// Forgets the unread rest of the current line.
void ConDiscardRest();
// A running program's keyboard read, with the input rewound before and after it: the
// unread rest of an earlier line is forgotten, up to room-1 characters of the next
// line are taken as GetLine takes them, and the rest of that line is dropped. At a
// terminal the end of input is one Ctrl+D: `out` is empty, the result true, and the
// next read waits for the keyboard again. False only when the input has ended for
// good (a pipe or a file).
bool ConGetInputLine(std::string& out, size_t room);

// Tests: replaces stdin with a script (UTF-8 text); an empty optional restores stdin.
void ConSetScript(const std::string& utf8);
void ConClearScript();

// End of input at a prompt ends the program cleanly (exit code 0). Tests replace
// what happens then.
[[noreturn]] void ConEndOfInput();
void ConSetEndOfInputHandler(std::function<void()> handler);

}  // namespace plat
