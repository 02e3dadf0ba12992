// Files as the program names them. A name is held as the host's bytes, exactly as the
// learner typed it or a file held it (UTF-8 on this host), and may use '\' as the
// folder separator; it opens here with '/'. The CP932 form of a name is only how it
// is shown inside narrow text.
#pragma once
#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Memory.h"

namespace plat {

// The host path of a name: '\' becomes '/'.
std::string HostPath(const std::string& name);

// A name as narrow (CP932) text shows it and as wide text shows it. Characters that
// CP932 lacks show as '?'; the name itself is never changed by showing it.
std::string NarrowName(const std::string& name);
std::wstring WideName(const std::string& name);

// Trims a typed name: blanks and tabs in front, blanks behind, and the full-width
// blank (U+3000) on both sides.
std::string TrimName(const std::string& name);

// The largest file the readers take whole into memory.
inline constexpr long long kMaxReadBytes = 16LL * 1024 * 1024;

// How reading a whole file went. Only a regular file is read: anything else (a
// folder, a device, a FIFO) counts as not found and is never waited on.
enum class FileRead {
  Ok,
  NotFound,   // missing, not a regular file, or not allowed to open
  TooLarge,   // a regular file larger than kMaxReadBytes; nothing read
  ReadError,  // opened, but reading failed part way
};

// A source file's bytes. A large file's lie in huge pages, faulted in at once: its
// hundreds of 4 KB pages would cost more to fault in than the file takes to read.
inline constexpr size_t kFileBlockFrom = size_t(256) << 10;
using FileBytes = std::basic_string<char, std::char_traits<char>, BlockAllocator<char, kFileBlockFrom>>;

// Whole file as bytes.
FileRead ReadBinaryFile(const std::string& name, std::string& bytes);
FileRead ReadBinaryFile(const std::string& name, FileBytes& bytes);

// Up to `count` bytes from the start of the file; the size limit does not apply.
FileRead ReadFileHead(const std::string& name, size_t count, std::string& bytes);

// Text mode as the learner's files were written for: CR LF reads as LF and a byte
// 0x1A ends the text.
FileRead ReadTextFile(const std::string& name, std::string& text);
FileRead ReadTextFile(const std::string& name, FileBytes& text);
// That text mode applied, in place, to bytes read before.
void ToTextMode(std::string& text);
void ToTextMode(FileBytes& text);

// True when the name is a regular file that opens for reading.
bool CanOpenForReading(const std::string& name);

// What a whole-file write is for, and so what it may replace.
enum class FileUse {
  // The settings: the bytes reach the disk before the file takes the old one's place.
  // Whatever else stands at the name (a FIFO, a link to a device or to nothing) gives
  // way to the new file; nothing behind it is touched.
  Settings,
  // A file the next request writes again (a dump): not synced. Only a regular file,
  // or a link to one, is replaced; a file without any write bit (read-only, as the
  // learner sees it, even to root), a folder, a device or a FIFO is kept and the
  // write refused. A writable file in a folder that takes no new file (no write bit)
  // is written in place, its room reserved first.
  Output,
};

// Replaces the file with the given bytes, whole or not at all: they go to a new file
// beside it, which then takes the old one's place, so a failed write (a full disk)
// leaves the old file whole and nothing beside it. A name that links to a regular
// file replaces the file linked to. The signals that end the program (Ctrl+C among
// them) wait while the file is written and put in place, so they never cut it nor
// leave the new file beside the old. False, with errno set, when nothing was replaced.
bool WriteWholeFile(const std::string& name, const std::string& bytes, FileUse use);

// The same write for a text made as it is written: `make` hands the bytes on in
// pieces, in their order, through the function it is given, and they go to the new
// file as they come (the text is never held whole), which takes the old one's place
// only once `make` has returned and every piece is written. A file written in place
// gathers the pieces first. The signals that end the program wait while `make` runs.
using PutBytes = std::function<void(std::string_view)>;
using MakeBytes = std::function<void(const PutBytes&)>;
bool WriteWholeFileFrom(const std::string& name, FileUse use, const MakeBytes& make);

// True when the folder that a settings write of `name` puts its new file in (the
// folder of the file a link leads to) takes new files; nothing is made.
bool CanReplaceSettingsFile(const std::string& name);

// True when WriteWholeFile(name, ..., FileUse::Output) would write the name; false,
// with errno set as that write would leave it, when it would refuse. Nothing is made.
bool CanWriteOutputFile(const std::string& name);

// The current directory, as the host names it.
std::string CurrentDirectory();

// The last system error as a text, for messages about files.
std::string LastErrorText();

// Tests: after this many more bytes every file write fails as on a full disk; a
// negative limit writes without one.
void SetWriteLimitForTests(long long bytes);

// Tests: called inside a file write each time part of the bytes are written and the
// rest are not yet; an empty function removes it.
void SetWriteHookForTests(std::function<void()> hook);

// Tests: the next whole-file read throws this exception instead of reading, as a
// library fault (a failed allocation, a stream that throws) would.
void ThrowOnNextReadForTests(std::exception_ptr fault);

}  // namespace plat
