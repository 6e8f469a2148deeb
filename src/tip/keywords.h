#pragma once
// The statement keywords of the language. They are reserved whether or not the subsystem that
// handles a statement is part of the build: no variable or macro may take their names.
#include <string_view>

namespace tip {

bool IsStatementKeyword(std::string_view name);

}  // namespace tip
