#pragma once
// The declarations `hist`, `int` and `macro`, and the bookkeeping of the resident script's two
// declaration passes: the first pass only sizes the areas, the second creates the variables.
#include <string_view>

namespace tip {

void DeclareVariable(bool history);  // `hist` (true) and `int`
void StmtMacro();

// True when `name` may not be declared: a visible identifier, a function or a statement keyword.
bool NameTaken(std::string_view name);

// Before the first pass: empty identifiers and macro texts, all area sizes 0.
void BeginResidentDeclarations();
// Between the passes: resize (and clear) the history area when its size changed, resize and
// clear the resident area, lay out from 0 again. False (error 41) when memory is short.
bool SizeAreasBetweenPasses();
// After the second pass: the history area is valid; error 1 when scene variables were declared.
void FinishResidentDeclarations();

}  // namespace tip
