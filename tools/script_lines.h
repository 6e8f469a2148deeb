#pragma once
// A script's lines as the engine's line reader gives them: labels, statements with their
// parameters split at the top-level commas, and where reading stopped on an error.
#include <string>
#include <vector>

#include "tip/script_buffers.h"
#include "tip/state.h"

namespace tiptool {

struct LabelLine {
  std::string name;
  int line = 0;
};

struct StatementLine {
  std::string keyword;
  std::vector<std::string> params;  // blanks trimmed; quotes and parentheses kept
  int line = 0;
};

struct ScriptLines {
  std::vector<LabelLine> labels;          // named labels; computed names ('?') are left out
  std::vector<StatementLine> statements;  // lines that begin with a word
  int error_line = 0;                     // the line of the error the reader raised, if any
};

// Reads the script in `buffer` line by line; stops at the first error the reader raises
// (`tip::state.TipError` is then set). Statements are not run.
ScriptLines ReadScriptLines(const tip::ScriptBuffer& buffer);

// Identifier characters and '.' only: a name the engine would take literally.
bool IsPlainName(const std::string& text);

}  // namespace tiptool
