#include "tip/script_loader.h"

#include <string_view>

#include "media/resources.h"
#include "tip/resource_path.h"
#include "tip/script_buffers.h"

namespace tip {

namespace {
// No script comes near this; a larger file is damaged data and fails to load.
constexpr int64_t kMaxScriptBytes = int64_t{16} << 20;
}  // namespace

bool LoadScriptFile(std::string_view name, std::vector<uint8_t>& bytes) {
  if (name.empty()) return false;
  std::vector<uint8_t> file;
  if (!media::ReadResource(ResourcePath(kScriptResource, name), ".TIP", file, 0, true, kMaxScriptBytes)) return false;
  MakeScriptBytes(name, {reinterpret_cast<const char*>(file.data()), file.size()}, bytes);
  return true;
}

}  // namespace tip
