#include "tip/script_loader.h"

#include <string_view>

#include "media/resources.h"
#include "tip/resource_path.h"
#include "tip/script_buffers.h"

namespace tip {

bool LoadScriptFile(std::string_view name, std::vector<uint8_t>& bytes) {
  if (name.empty()) return false;
  std::vector<uint8_t> file;
  if (!media::ReadResource(ResourcePath(kScriptResource, name), ".TIP", file, 0, true)) return false;
  MakeScriptBytes(name, {reinterpret_cast<const char*>(file.data()), file.size()}, bytes);
  return true;
}

}  // namespace tip
