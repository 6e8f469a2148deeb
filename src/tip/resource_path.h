#pragma once
// Relative resource paths: a resource kind selects the directory prefix.
#include <string>
#include <string_view>

namespace tip {

enum ResourceKind {
  kVoiceResource = 0,    // WAVE\ .
  kEffectResource = 1,   // WAVS\ .
  kWaveBgmResource = 2,  // PCMS\ .
  kMidiBgmResource = 3,  // DATA\ .
  kPictureResource = 4,  // GRPH\ .
  kSystemPictureResource = 5,
  kScriptResource = 6,
  kMapResource = 7,
};

// The prefix of `kind` (none below 0, "DATA\" above 7), the name, then the extension if any.
std::string ResourcePath(int kind, std::string_view name, std::string_view extension = {});

}  // namespace tip
