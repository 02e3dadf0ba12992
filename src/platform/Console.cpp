#include "platform/Console.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <streambuf>

#include "platform/CodePage.h"

namespace plat {
namespace {

class Sink {
 public:
  void PutNarrow(const char* p, size_t n) {
    std::string run;
    bool ascii = true;
    for (size_t i = 0; i < n; ++i) {
      unsigned char b = static_cast<unsigned char>(p[i]);
      if (pendingLead_) {
        run.push_back(static_cast<char>(pendingLead_));
        run.push_back(static_cast<char>(b));
        pendingLead_ = 0;
        ascii = false;
      } else if (IsCp932LeadByte(b)) {
        // A character split between two writes is completed by the next write.
        pendingLead_ = b;
      } else {
        if (b >= 0x80) ascii = false;
        run.push_back(static_cast<char>(b));
      }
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

 private:
  void Emit(const std::string& utf8) {
    out_ += utf8;
    if (!capture_ && out_.size() > 8192) Flush();
  }

  std::string out_;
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
struct Input {
  std::optional<std::string> script;  // UTF-8, consumed from the front
  size_t scriptPos = 0;
  std::string line;      // current line, CP932, without its line end
  size_t pos = 0;        // next unread character of `line`
  bool hasLine = false;  // `line` holds a line whose end is not yet consumed
  std::function<void()> onEnd;

  // Reads the next raw line; false at the end of input.
  bool FetchLine() {
    std::string raw;
    bool got = false;
    if (script) {
      if (scriptPos >= script->size()) return false;
      size_t nl = script->find('\n', scriptPos);
      if (nl == std::string::npos) {
        raw = script->substr(scriptPos);
        scriptPos = script->size();
      } else {
        raw = script->substr(scriptPos, nl - scriptPos);
        scriptPos = nl + 1;
      }
      got = true;
    } else {
      TheSink().Flush();
      int c;
      while ((c = std::fgetc(stdin)) != EOF) {
        got = true;
        if (c == '\n') break;
        raw.push_back(static_cast<char>(c));
      }
    }
    if (!got) return false;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    line = Utf8ToCp932(raw);
    pos = 0;
    hasLine = true;
    return true;
  }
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
  in.line.clear();
  in.pos = 0;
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
