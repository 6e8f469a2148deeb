#pragma once
// tiptool's command groups. Each takes the words after its group name and answers the exit
// status: 0 done, 1 error (reported on standard error).
#include <string>
#include <vector>

namespace tiptool {

using Args = std::vector<std::string>;

int RunPbx(const Args& args);
int RunXl24(const Args& args);
int RunCheck(const Args& args);
int RunMap(const Args& args);

// Prints "tiptool: error: <message>" to standard error and answers 1.
int Fail(const std::string& message);
bool WantsHelp(const Args& args);

}  // namespace tiptool
