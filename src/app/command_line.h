#pragma once
// The program's command line (see the README): parsed into options, or an error message.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct CommandLine {
  bool debug = false;  // first argument exactly "Debug"
  std::string game_dir;
  std::string media_root;
  std::string save_dir;
  std::string soundfont;
  std::optional<bool> fullscreen;  // --fullscreen / --windowed; unset: the settings decide
  int scale = 1;
  bool headless = false;
  std::string input_file;
  bool trace = false;
  std::string snapshot_dir = ".";
  bool answer_yes = true;
  std::optional<uint32_t> max_ms;
  std::string audio_out;  // headless: where the mixed sound of the run goes, as a WAV file
  bool trace_media = false;
  int desktop_width = 1920, desktop_height = 1080;  // --desktop WxH (headless)
  bool help = false;
  bool version = false;
};

struct CommandLineResult {
  CommandLine options;
  std::string error;  // empty when the command line is good
};

CommandLineResult ParseCommandLine(const std::vector<std::string>& args);
const char* UsageText();

}  // namespace app
