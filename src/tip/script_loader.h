#pragma once
// Loading script files (DATA\<name>.TIP) through the resource reader.
#include <cstdint>
#include <string_view>
#include <vector>

namespace tip {

// Reads the script `name` into `bytes` (text, end byte, padding) and logs the load line.
// A missing or empty name, or a file that cannot be read, fails.
bool LoadScriptFile(std::string_view name, std::vector<uint8_t>& bytes);

}  // namespace tip
