#pragma once
// The two script buffers: the resident script and the scene script. A loaded script is the
// file's bytes followed by the end byte 0x1A and a few zero bytes, so that a reader may always
// look one byte past the end byte.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tip {

constexpr uint8_t kEndByte = 0x1A;
constexpr int kScriptPadding = 4;  // the end byte and three zero bytes

struct ScriptBuffer {
  std::vector<uint8_t> bytes;  // empty while no script is loaded
  uint64_t generation = 0;     // changes whenever other bytes are installed
  bool loaded() const { return !bytes.empty(); }
  const uint8_t* begin() const { return bytes.data(); }
  const uint8_t* end() const { return bytes.data() + bytes.size(); }
  bool Contains(const uint8_t* position) const;
};

// The buffer that executes now: the scene buffer while `InSceneScript` is set.
ScriptBuffer& CurrentScript();
// The name of the script that executes now: the resident name or the scene file name.
std::string CurrentScriptName();

// Turns script text in memory into a script buffer's bytes: the text, the end byte and the
// padding. Logs the load line in the debug console.
void MakeScriptBytes(std::string_view name, std::string_view text, std::vector<uint8_t>& bytes);

// Installs freshly loaded bytes in a buffer. Reader positions that pointed into the old bytes
// keep their offsets (clamped to the new text), so they stay valid.
void ReplaceScript(ScriptBuffer& buffer, std::vector<uint8_t>&& bytes);
void UnloadScript(ScriptBuffer& buffer);

}  // namespace tip
