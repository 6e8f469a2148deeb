/*
 * Keeps the volume levels in VOLUME.INI in the save directory. LoadVolumes parses the file and
 * applies the levels. ShowVolumeWindow runs a modal window where Up and Down pick a row and Left
 * and Right change its level, applying each change at once. When the window closes, the file is
 * rewritten only if some level differs from its value at opening.
 */
#include "app/volume_window.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <span>
#include <sstream>

#include "app/state.h"
#include "host/file_reader.h"
#include "host/file_writer.h"
#include "host/keyboard.h"
#include "host/shell_windows.h"
#include "host/state.h"
#include "host/text_encoding.h"

namespace app {

namespace {
constexpr const char* kFileName = "VOLUME.INI";
// The key order gives each level's index in the file, in state.volumes and in the window's rows.
constexpr const char* kKeys[kVolumeLevels] = {"master", "bgm", "voice", "effects"};
constexpr size_t kMaxFileSize = 4096;

std::string FilePath() { return host::state.SaveDir + kFileName; }

void Apply() {
  ApplyVolumes(state.volumes);
}

void ShowLevels(host::ShellWindow& window) {
  std::copy(std::begin(state.volumes.level), std::end(state.volumes.level), window.values);
  host::ShellWindowChanged(host::ShellWindowKind::Volume);
}

bool VolumeKey(host::ShellWindow& window, int vk) {
  int& selected = window.selected;
  switch (vk) {
    // Up and Down wrap around: Up from row 0 selects the last row.
    case host::vk::Up: selected = (selected + kVolumeLevels - 1) % kVolumeLevels; break;
    case host::vk::Down: selected = (selected + 1) % kVolumeLevels; break;
    case host::vk::Left:
    case host::vk::Right: {
      int& level = state.volumes.level[selected];
      // Each step is clamped to 0..100, so a step up from 95 past 100 stops at 100.
      level = std::clamp(level + (vk == host::vk::Right ? kVolumeStep : -kVolumeStep), 0, 100);
      Apply();
      break;
    }
    // Other keys are reported as unhandled and nothing is redrawn.
    default: return false;
  }
  ShowLevels(window);
  return true;
}

std::string ReadSmallFile(const std::string& path) {
  // Only the first 4096 bytes are read, so anything past them is ignored.
  const host::FileBytes file = host::ReadFileStart(path, kMaxFileSize);
  return std::string(file.bytes.begin(), file.bytes.end());
}
}  // namespace

Volumes ParseVolumes(const std::string& text) {
  Volumes volumes;
  std::istringstream lines(text);
  // Lines without '=' or without a whole integer value are skipped. Keys must match exactly with
  // no trimming, unknown keys are ignored, a later duplicate wins and missing keys keep the
  // Volumes defaults.
  for (std::string line; std::getline(lines, line);) {
    size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    std::string key = line.substr(0, equals);
    std::string value = line.substr(equals + 1);
    while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
    int number = 0;
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    if (error != std::errc{} || end != value.data() + value.size()) continue;
    for (int i = 0; i < kVolumeLevels; ++i)
      if (key == kKeys[i]) volumes.level[i] = std::clamp(number, 0, 100);
  }
  return volumes;
}

std::string FormatVolumes(const Volumes& volumes) {
  std::string text;
  for (int i = 0; i < kVolumeLevels; ++i)
    text += std::string(kKeys[i]) + "=" + std::to_string(volumes.level[i]) + "\n";
  return text;
}

void LoadVolumes() {
  state.volumes = ParseVolumes(ReadSmallFile(FilePath()));
  Apply();
}

const Volumes& CurrentVolumes() { return state.volumes; }

void ShowVolumeWindow() {
  host::ShellWindow& window = host::GetShellWindow(host::ShellWindowKind::Volume);
  window.caption = host::Utf8ToSjis("音量調整");
  window.width = 280;
  window.height = 170;
  window.centred = true;
  window.selected = 0;
  window.lines = {host::Utf8ToSjis("全体"), host::Utf8ToSjis("ＢＧＭ"), host::Utf8ToSjis("音声"),
                  host::Utf8ToSjis("効果音")};
  ShowLevels(window);
  Volumes before = state.volumes;
  host::RunModalWindow(host::ShellWindowKind::Volume, VolumeKey);
  // If no level changed while the window was open, nothing is written.
  if (std::equal(std::begin(before.level), std::end(before.level), std::begin(state.volumes.level))) return;
  std::string text = FormatVolumes(state.volumes);
  std::string error;
  // The write replaces the file atomically, and a failure is only reported on stderr.
  if (!host::WriteFileAtomically(FilePath(), std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                                 error, host::FileMode::KeepExisting()))
    std::fprintf(stderr, "tipengine: %s could not be written (%s): the volume levels were not kept\n",
                 FilePath().c_str(), error.c_str());
}

}  // namespace app
