// Files as the program names them: narrow CP932 names that may use '\' as the folder
// separator. They open here as UTF-8 paths with '/'.
#pragma once
#include <string>

namespace plat {

// The host path of a narrow (CP932) file name.
std::string HostPath(const std::string& cp932Name);

// Whole file as bytes; false when it does not open.
bool ReadBinaryFile(const std::string& cp932Name, std::string& bytes);

// Text mode as the learner's files were written for: CR LF reads as LF and a byte
// 0x1A ends the text. False when the file does not open.
bool ReadTextFile(const std::string& cp932Name, std::string& text);

// True when the file opens for reading.
bool CanOpenForReading(const std::string& cp932Name);

// Replaces the file with the given bytes; false when it cannot be written.
bool WriteWholeFile(const std::string& cp932Name, const std::string& bytes);

// The current directory as a narrow CP932 text.
std::string CurrentDirectory();

// The last system error as a text, for messages about files.
std::string LastErrorText();

}  // namespace plat
