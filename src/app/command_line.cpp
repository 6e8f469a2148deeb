/*
 * Turns the program's argument list into a CommandLine, or into an error message at the first bad
 * argument, and supplies the usage text. ParseCommandLine walks the arguments once. Flags set
 * booleans. Options named by TakesValue take either the next argument or the text after '='.
 * ReadValuedOption stores that value: text options through TextOption's field pointer, the rest
 * after range checks. The first bare argument is the game directory, and DefaultGameDir is used
 * when none is given.
 */
#include "app/command_line.h"

#include <charconv>

#include "app/install_paths.h"
#include "build_info.h"

namespace app {

namespace {
// Succeeds only if from_chars consumes the whole text and the value lies in [low, high]. So "12x"
// fails on its trailing text, "+3" fails because from_chars takes no plus sign, and 5 fails
// against the range 1 to 4.
bool ParseNumber(const std::string& text, long long low, long long high, long long& value) {
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc{} && end == text.data() + text.size() && value >= low && value <= high;
}

// Options that take a value: where the value goes.
std::string* TextOption(CommandLine& c, const std::string& name) {
  if (name == "--media-root") return &c.media_root;
  if (name == "--save-dir") return &c.save_dir;
  if (name == "--soundfont") return &c.soundfont;
  if (name == "--input") return &c.input_file;
  if (name == "--snapshot-dir") return &c.snapshot_dir;
  if (name == "--audio-out") return &c.audio_out;
  return nullptr;
}

// Returns an empty string on success, otherwise the message. Text options are tried first, then
// the numeric and yes/no ones.
std::string ReadValuedOption(CommandLine& c, const std::string& name, const std::string& value) {
  if (std::string* target = TextOption(c, name)) {
    if (value.empty()) return name + " needs a non-empty value";
    *target = value;
    return {};
  }
  long long number = 0;
  if (name == "--scale") {
    if (!ParseNumber(value, 1, 4, number)) return "--scale takes a whole number from 1 to 4";
    c.scale = static_cast<int>(number);
    return {};
  }
  if (name == "--max-ms") {
    // The range 0 to 0xFFFFFFFF keeps the cast to uint32_t from wrapping. A value of 0 also passes
    // the --headless check at the end, as if it were never given.
    if (!ParseNumber(value, 0, 0xFFFFFFFFLL, number)) return "--max-ms takes a number of milliseconds";
    c.max_ms = static_cast<uint32_t>(number);
    return {};
  }
  if (name == "--desktop") {
    // Splits at the first 'x'. "1920x1080" gives a width of 1920 (from 320 to 16384) and a height
    // of 1080 (from 200 to 16384). "1920x" fails because an empty text does not parse.
    size_t x = value.find('x');
    long long width = 0, height = 0;
    if (x == std::string::npos || !ParseNumber(value.substr(0, x), 320, 16384, width) ||
        !ParseNumber(value.substr(x + 1), 200, 16384, height))
      return "--desktop takes WIDTHxHEIGHT, such as 1920x1080";
    c.desktop_width = static_cast<int>(width);
    c.desktop_height = static_cast<int>(height);
    return {};
  }
  if (name == "--answer") {
    if (value != "yes" && value != "no") return "--answer takes yes or no";
    c.answer_yes = value == "yes";
    return {};
  }
  return "unknown option " + name;
}

// Lists every option that consumes a value, whether it comes as the next argument or after '='.
bool TakesValue(const std::string& name) {
  return name == "--media-root" || name == "--save-dir" || name == "--soundfont" ||
         name == "--input" || name == "--snapshot-dir" || name == "--scale" ||
         name == "--max-ms" || name == "--answer" || name == "--desktop" || name == "--audio-out";
}
}  // namespace

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult result;
  CommandLine& c = result.options;
  size_t i = 0;
  // Debug counts only as the very first argument; anywhere else it would be taken as the game
  // directory.
  if (!args.empty() && args[0] == "Debug") {
    c.debug = true;
    i = 1;
  }
  // Returns the partly filled result with its error set, so callers must check error before using
  // the options.
  auto fail = [&](std::string why) {
    result.error = std::move(why);
    return result;
  };
  for (; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      c.help = true;
    } else if (arg == "--version") {
      c.version = true;
    } else if (arg == "--headless") {
      c.headless = true;
    } else if (arg == "--trace") {
      c.trace = true;
    } else if (arg == "--trace-media") {
      c.trace_media = true;
    } else if (arg == "--fullscreen" || arg == "--windowed") {
      c.fullscreen = arg == "--fullscreen";
    } else if (TakesValue(arg)) {
      // The next argument is taken as the value even if it starts with '-', so "--save-dir
      // --headless" stores "--headless" as the directory.
      if (i + 1 >= args.size()) return fail(arg + " needs a value");
      if (std::string why = ReadValuedOption(c, arg, args[++i]); !why.empty()) return fail(why);
    } else if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
      std::string name = arg.substr(0, arg.find('='));
      if (!TakesValue(name)) return fail("unknown option " + name);
      if (std::string why = ReadValuedOption(c, name, arg.substr(arg.find('=') + 1)); !why.empty())
        return fail(why);
    } else if (arg.size() > 1 && arg[0] == '-') {
      return fail("unknown option " + arg);
    } else if (arg.empty()) {
      return fail("the game directory must not be an empty name");
    } else if (c.game_dir.empty()) {
      c.game_dir = arg;
    } else {
      return fail("only one game directory may be given (" + arg + ")");
    }
  }
  // The headless-only options are checked after all arguments are read, so their order on the line
  // does not matter.
  if (!c.headless && (!c.input_file.empty() || c.max_ms || !c.audio_out.empty()))
    return fail("--input, --max-ms and --audio-out need --headless");
  if (c.game_dir.empty()) c.game_dir = DefaultGameDir();
  return result;
}

// The options are listed here by hand, so a new option must be added here as well as in TakesValue
// and ReadValuedOption.
const char* UsageText() {
  return "usage: tipengine [Debug] [options] [GAME_DIR]\n"
         "  GAME_DIR              the game to play (default: the bundled demo game)\n"
         "  Debug                 (first argument) the debug console\n"
         "  --media-root DIR      the second root (CD contents and CD track files)\n"
         "  --save-dir DIR        where FLAG files are written\n"
         "  --soundfont FILE      GM soundfont for MIDI\n"
         "  --fullscreen | --windowed, --scale N (1-4, windowed)\n"
         "  --headless            no window, no audio device, virtual clock\n"
         "  --input FILE          headless: scripted input\n"
         "  --trace               debug lines, message boxes and error reports also to stdout\n"
         "  --snapshot-dir DIR    where snapshot events write PNGs (default: .)\n"
         "  --answer yes|no       headless: the answer to every question box (default yes)\n"
         "  --max-ms N            headless: end as if the window were closed after N virtual ms\n"
         "  --audio-out FILE      headless: the whole mixed sound of the run as a WAV file\n"
         "                        (44,100 Hz, 16-bit stereo, from virtual time 0 to the end)\n"
         "  --trace-media         also print a [Media] line when a sound starts or stops\n"
         "  --desktop WxH         headless: the desktop size reported (default 1920x1080)\n"
         "  --version             print the version and end\n"
         "exit status: 0 normal end, 1 bad command line or start-up failure,\n"
         "             2 a reported script error ended the program, 3 --max-ms reached\n";
}

}  // namespace app
