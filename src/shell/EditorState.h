// A mirror of the editor settings; nothing is decided by it.
#pragma once
#include <string>

struct EditorState {
  std::string Unused;
  std::string CommandPrefix;
  std::string LastSrcFile;
  int EditorIndex = 0;
};

extern EditorState* const EditorStateP;
