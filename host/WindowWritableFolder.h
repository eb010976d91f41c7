#pragma once

#include <string>

// Where a window run keeps its settings and saved files between runs, as a phone does:
// $XDG_DATA_HOME/pupiland, else ~/.local/share/pupiland, else a folder of this user's alone in the temporary
// folder, pupiland-<uid>. That one is made 0700 when missing, and one already there is taken only when it is
// a folder (not a link) of this user's that nobody else may reach: another user could have made it, or filled
// it. Empty, with the reason in `error`, when there is none to use.
std::string windowWritableFolder(std::string& error);
