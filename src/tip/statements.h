#pragma once
// Executing lines: classification (label, message text, statement, nothing) and dispatch
// through a keyword table.
#include "tip/statement_table.h"

namespace tip {

// Answers of line execution.
enum LineAnswer { kStop = 0, kMessageText = 1, kContinue = 2 };

// Reads the next logical line and executes it. kStop at the end of the text, after an error or
// while closing; an undefined statement raises error 2 with the statement table and is skipped
// with the declaration table.
int ExecuteLine(const KeywordTable& table);

// Classifies and executes the rest of the line at the read position.
int ClassifyAndExecute(const KeywordTable& table);

// The table of the line being executed (`if` runs the rest of its line with it).
const KeywordTable& CurrentTable();

}  // namespace tip
