// Other programs the workbench starts for the learner. None goes through a shell:
// a typed name is only ever an argument, never a command.
#pragma once
#include <string>

namespace plat {

// Runs the editor on a file and waits for it. `program` is a configured editor path
// (CP932); empty means the learner's own editor ($VISUAL, $EDITOR, else nano or vi).
// Returns false when no editor could be started.
bool RunEditor(const std::string& program, const std::string& cp932File);

// Lists the folder (the current one when the name is empty) on the narrow console.
void ListFolder(const std::string& cp932Folder);

// Asks on the console whether to delete the file, and deletes it on Y.
void AskAndDeleteFile(const std::string& cp932File);

// Opens a help file with the desktop's viewer when there is one; otherwise says so.
void OpenHelpFile(const std::string& cp932File);

}  // namespace plat
