#pragma once
// The registered rows, looked up by name or number.
#include <map>
#include <string_view>
#include <unordered_map>

#include "tip/statement_table.h"

namespace tip {

struct Registrations {
  KeywordTable statements;
  std::unordered_map<std::string_view, FunctionHandler> functions;
  std::map<int32_t, CallServiceHandler> call_services;
  std::map<int32_t, SystemQueryHandler> system_queries;
  void Reset();
};

extern Registrations registrations;

}  // namespace tip
