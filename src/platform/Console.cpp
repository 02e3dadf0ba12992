#include "platform/Console.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <optional>
#include <streambuf>
#include <utility>
#include <vector>

#include "platform/CodePage.h"

namespace plat {
namespace {

class Sink {
 public:
  void PutNarrow(const char* p, size_t n) {
    std::string run;
    run.reserve(n + 1);
    if (pendingLead_ != 0) run.push_back(static_cast<char>(pendingLead_));
    pendingLead_ = 0;
    run.append(p, n);
    bool ascii = true;
    for (size_t i = 0; i < run.size();) {
      const int n = Cp932CharLen(run, i);
      if (static_cast<unsigned char>(run[i]) >= 0x80) ascii = false;
      if (n < 0 && i + 1 == run.size()) {
        // A character cut by the end of this write is finished by the next write.
        pendingLead_ = static_cast<unsigned char>(run[i]);
        run.pop_back();
        break;
      }
      i += n > 0 ? static_cast<size_t>(n) : 1;
    }
    Emit(ascii ? run : Cp932ToUtf8(run));
  }

  void PutWide(const wchar_t* p, size_t n) {
    std::wstring run;
    for (size_t i = 0; i < n; ++i) {
      wchar_t c = p[i];
      unsigned u = static_cast<unsigned>(c) & 0xFFFFu;
      if (pendingW_) {
        unsigned hi = pendingW_;
        pendingW_ = 0;
        if (u >= 0xDC00 && u <= 0xDFFF) {
          run.push_back(static_cast<wchar_t>(hi));
          run.push_back(static_cast<wchar_t>(u));
          continue;
        }
        run.push_back(static_cast<wchar_t>(hi));  // lone: becomes U+FFFD
      }
      if (u >= 0xD800 && u <= 0xDBFF) {
        Emit(WideToUtf8(run));
        run.clear();
        pendingW_ = u;
      } else {
        run.push_back(static_cast<wchar_t>(u));
      }
    }
    Emit(WideToUtf8(run));
  }

  void Flush() {
    if (capture_) return;
    if (!out_.empty()) {
      std::fwrite(out_.data(), 1, out_.size(), stdout);
      out_.clear();
    }
    std::fflush(stdout);
  }

  void StartCapture() {
    Flush();
    capture_ = true;
    out_.clear();
  }
  void StopCapture() {
    capture_ = false;
    out_.clear();
  }
  const std::string& Captured() const { return out_; }
  void ResetCapture() { out_.clear(); }

  // Every text goes to `to` instead of on (null: on again); answers where it went before.
  std::string* Divert(std::string* to) { return std::exchange(diverted_, to); }
  // The halves of characters waiting for the next write, exchanged for `with`: a hold
  // starts without the halves written before it and gives them back at its end.
  ConHold::Halves SwapHalves(ConHold::Halves with) {
    return {std::exchange(pendingLead_, with.narrowLead), std::exchange(pendingW_, with.wideHigh)};
  }

 private:
  void Emit(const std::string& utf8) {
    if (diverted_ != nullptr) {
      *diverted_ += utf8;
      return;
    }
    out_ += utf8;
    if (!capture_ && out_.size() > 8192) Flush();
  }

  std::string out_;
  std::string* diverted_ = nullptr;  // gets every text, and nothing else does, while a look is held
  unsigned char pendingLead_ = 0;
  unsigned pendingW_ = 0;
  bool capture_ = false;
};

Sink& TheSink() {
  // Never destroyed: destructors of global objects may still print.
  static Sink* s = [] {
    auto* p = new Sink;
    std::atexit([] { TheSink().Flush(); });
    return p;
  }();
  return *s;
}

class NarrowBuf : public std::streambuf {
 protected:
  int_type overflow(int_type c) override {
    if (c != traits_type::eof()) {
      char ch = static_cast<char>(c);
      TheSink().PutNarrow(&ch, 1);
    }
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    TheSink().PutNarrow(s, static_cast<size_t>(n));
    return n;
  }
  int sync() override {
    TheSink().Flush();
    return 0;
  }
};

class WideBuf : public std::wstreambuf {
 protected:
  int_type overflow(int_type c) override {
    if (c != traits_type::eof()) {
      wchar_t ch = static_cast<wchar_t>(c);
      TheSink().PutWide(&ch, 1);
    }
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const wchar_t* s, std::streamsize n) override {
    TheSink().PutWide(s, static_cast<size_t>(n));
    return n;
  }
  int sync() override {
    TheSink().Flush();
    return 0;
  }
};

// --- input ---
// The length of the UTF-8 character at `i`: a byte that starts no whole character
// stands alone.
size_t Utf8CharLen(const std::string& s, size_t i) {
  unsigned char b = static_cast<unsigned char>(s[i]);
  size_t len = b < 0x80 ? 1 : (b >= 0xC2 && b <= 0xDF) ? 2 : (b >= 0xE0 && b <= 0xEF) ? 3 : (b >= 0xF0 && b <= 0xF4) ? 4 : 1;
  if (i + len > s.size()) return 1;
  for (size_t k = 1; k < len; ++k) {
    if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 1;
  }
  return len;
}

// The most bytes of one typed line that are kept: more than any read takes, and as
// much as a terminal lets the learner type on one line.
constexpr size_t kHeldBytes = 4096;

struct Input {
  std::optional<std::string> script;  // UTF-8, consumed from the front
  size_t scriptPos = 0;
  std::string raw;       // current line as typed (UTF-8), without its line end
  std::string line;      // the same line in CP932
  std::vector<size_t> rawAt;  // for each byte of `line` (and its end): where its character starts in `raw`
  size_t pos = 0;        // next unread character of `line`
  bool hasLine = false;  // `line` holds a line whose end is not yet consumed
  std::function<void()> onEnd;

  // Converts character by character, so each CP932 byte knows the typed bytes it
  // stands for: a name is taken as typed, whatever CP932 can show of it.
  void SetLine(std::string typed) {
    raw = std::move(typed);
    line.clear();
    rawAt.clear();
    for (size_t i = 0; i < raw.size();) {
      size_t len = Utf8CharLen(raw, i);
      if (len == 1 && static_cast<unsigned char>(raw[i]) < 0x80) {
        line.push_back(raw[i]);
        rawAt.push_back(i);
      } else {
        std::string cp = Utf8ToCp932(raw.substr(i, len));
        line += cp;
        rawAt.insert(rawAt.end(), cp.size(), i);
      }
      i += len;
    }
    rawAt.push_back(raw.size());
    pos = 0;
    hasLine = true;
  }

  // Reads the next raw line; false at the end of input. Only the first kHeldBytes of
  // a line are kept: the rest is read and dropped as it comes, so neither a huge
  // line nor an endless one can exhaust memory.
  bool FetchLine() {
    std::string typed;
    bool got = false;
    bool cut = false;
    if (script) {
      if (scriptPos >= script->size()) return false;
      size_t nl = script->find('\n', scriptPos);
      const size_t end = nl == std::string::npos ? script->size() : nl;
      cut = end - scriptPos > kHeldBytes;
      typed = script->substr(scriptPos, cut ? kHeldBytes : end - scriptPos);
      scriptPos = nl == std::string::npos ? script->size() : nl + 1;
      got = true;
    } else {
      TheSink().Flush();
      int c;
      while ((c = getc_unlocked(stdin)) != EOF) {
        got = true;
        if (c == '\n') break;
        if (typed.size() < kHeldBytes) {
          typed.push_back(static_cast<char>(c));
        } else {
          cut = true;
        }
      }
    }
    if (!got) return false;
    if (!cut && !typed.empty() && typed.back() == '\r') typed.pop_back();
    SetLine(std::move(typed));
    return true;
  }

  // A terminal's end of input is one Ctrl+D; after it the keyboard can be read again.
  bool AtTerminal() const { return !script && isatty(fileno(stdin)) == 1; }
};

Input& In() {
  static Input* in = new Input;
  return *in;
}

}  // namespace

std::ostream& ConA() {
  static std::ostream* s = new std::ostream(new NarrowBuf);
  return *s;
}

std::wostream& ConW() {
  static std::wostream* s = new std::wostream(new WideBuf);
  return *s;
}

void ConFlush() { TheSink().Flush(); }

ConCapture::ConCapture() { TheSink().StartCapture(); }
ConCapture::~ConCapture() { TheSink().StopCapture(); }
std::string ConCapture::Text() const { return TheSink().Captured(); }
void ConCapture::Reset() { TheSink().ResetCapture(); }

ConHold::ConHold() : outer_(TheSink().Divert(&held_)), outerHalves_(TheSink().SwapHalves({})) {}
ConHold::~ConHold() {
  TheSink().SwapHalves(outerHalves_);
  TheSink().Divert(outer_);
}

bool ConGetLine(std::string& out, size_t room) {
  out.clear();
  Input& in = In();
  if (!in.hasLine && !in.FetchLine()) return false;
  size_t maxChars = room > 0 ? room - 1 : 0;
  size_t rest = in.line.size() - in.pos;
  if (rest <= maxChars) {
    out = in.line.substr(in.pos);
    in.hasLine = false;  // the line end is consumed
  } else {
    out = in.line.substr(in.pos, maxChars);
    in.pos += maxChars;
  }
  return true;
}

bool ConGetNameLine(std::string& out, size_t room) {
  out.clear();
  Input& in = In();
  if (!in.hasLine && !in.FetchLine()) return false;
  size_t maxChars = room > 0 ? room - 1 : 0;
  size_t end = in.line.size();
  if (end - in.pos > maxChars) {
    end = in.pos + maxChars;
    // A character is never cut in two: the rest of the line starts with it whole.
    while (end > in.pos && in.rawAt[end] == in.rawAt[end - 1]) --end;
  }
  out = in.raw.substr(in.rawAt[in.pos], in.rawAt[end] - in.rawAt[in.pos]);
  if (end == in.line.size()) {
    in.hasLine = false;
  } else {
    in.pos = end;
  }
  return true;
}

bool ConSkipBlankLines() {
  Input& in = In();
  for (;;) {
    if (!in.hasLine && !in.FetchLine()) return false;
    while (in.pos < in.line.size() &&
           (in.line[in.pos] == ' ' || in.line[in.pos] == '\t' || in.line[in.pos] == '\r')) {
      ++in.pos;
    }
    if (in.pos < in.line.size()) return true;
    in.hasLine = false;
  }
}

bool ConGetWord(std::string& out, size_t room) {
  out.clear();
  if (!ConSkipBlankLines()) return false;
  Input& in = In();
  size_t maxChars = room > 0 ? room - 1 : 0;
  while (in.pos < in.line.size() && out.size() < maxChars) {
    char c = in.line[in.pos];
    if (c == ' ' || c == '\t') break;
    out.push_back(c);
    ++in.pos;
  }
  return true;
}

void ConDiscardRest() {
  Input& in = In();
  in.hasLine = false;
  in.raw.clear();
  in.rawAt.assign(1, 0);
  in.line.clear();
  in.pos = 0;
}

bool ConGetInputLine(std::string& out, size_t room) {
  Input& in = In();
  const bool terminal = in.AtTerminal();
  ConDiscardRest();
  if (terminal) std::clearerr(stdin);
  const bool got = ConGetLine(out, room);
  ConDiscardRest();
  if (terminal) std::clearerr(stdin);
  return got || terminal;
}

void ConSetScript(const std::string& utf8) {
  Input& in = In();
  in.script = utf8;
  in.scriptPos = 0;
  ConDiscardRest();
}

void ConClearScript() {
  Input& in = In();
  in.script.reset();
  in.scriptPos = 0;
  ConDiscardRest();
}

void ConSetEndOfInputHandler(std::function<void()> handler) { In().onEnd = std::move(handler); }

void ConEndOfInput() {
  if (In().onEnd) In().onEnd();
  TheSink().Flush();
  std::exit(0);
}

}  // namespace plat
