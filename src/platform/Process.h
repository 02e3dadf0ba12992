// Other programs the workbench starts for the learner. None goes through a shell:
// a typed name is only ever an argument, never a command.
#pragma once
#include <string>

namespace plat {

// Runs the editor on a file and waits for it. `program` is a configured editor path
// as the settings hold it (blanks around it and a pair of double quotes that mark it
// do not belong to it); empty means the learner's own editor ($VISUAL, $EDITOR, else
// nano or vi). Returns false, after one line that says so, when the editor could not
// be started: missing, a folder, or not a program.
bool RunEditor(const std::string& program, const std::string& file);

// Lists the folder (the current one when the name is empty) on the narrow console.
void ListFolder(const std::string& folder);

// Asks on the console whether to delete the file, and deletes it on Y.
void AskAndDeleteFile(const std::string& file);

// Opens a help file with the desktop's viewer when there is one; otherwise says so.
void OpenHelpFile(const std::string& file);

}  // namespace plat
