/*
 * Takes the process from its arguments to an exit status. RunProgram parses the command line,
 * checks the game directory and resets host state. It then takes the single-instance guard for
 * windowed runs, chooses the save directory, starts graphics and creates an SDL or a headless
 * port. RunGame drives the main window until it boots or closes. Start-up errors shut graphics
 * down, release the guard and return 1, while RunGame maps script errors, time limits and
 * unwritten headless output to the other statuses.
 */
#include "app/program.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/command_line.h"
#include "app/instance_guard.h"
#include "app/main_window.h"
#include "build_info.h"
#include "gfx/startup.h"
#include "host/debug_sink.h"
#include "host/display.h"
#include "host/message_boxes.h"
#include "host/port.h"
#include "host/state.h"
#include "host/text_encoding.h"
#include "host/timing.h"
#include "media/media_trace.h"
#include "platform/headless/headless_port.h"
#include "platform/sdl/sdl_port.h"

namespace app {

namespace {
constexpr int kExitOk = 0, kExitStartFailure = 1, kExitScriptError = 2, kExitMaxMs = 3;
// Headless runs without --max-ms still end: a game waiting for input that never comes would
// otherwise run its virtual clock for ever.
constexpr uint32_t kHeadlessDefaultMaxMs = 3600u * 1000u;

bool IsDirectory(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string WithSlash(std::string path) {
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

std::string BaseName(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Creates `dir` and its missing parents; answers whether it is a directory now.
bool MakeDirectories(const std::string& dir) {
  std::string partial;
  std::stringstream parts(dir);
  // Each prefix is created in turn: "/a/b" tries "/a/" and then "/a/b/". Empty parts add only a
  // slash, and mkdir failures such as an existing directory are ignored, because only the final
  // check decides.
  for (std::string part; std::getline(parts, part, '/');) {
    partial += part + "/";
    if (!part.empty()) ::mkdir(partial.c_str(), 0755);
  }
  return IsDirectory(dir);
}

// The game directory when it is writable, else the user's data directory for this game.
std::string ChooseSaveDir(const CommandLine& c, std::string& error) {
  std::string dir = c.save_dir;
  if (dir.empty()) {
    // A save directory given on the command line is always used; otherwise a writable game
    // directory is chosen.
    if (::access(c.game_dir.c_str(), W_OK) == 0) return WithSlash(c.game_dir);
    const char* data_home = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // The fallbacks are $XDG_DATA_HOME, then $HOME/.local/share, then /tmp, each followed by
    // tipengine and the game directory's base name.
    std::string base = data_home && *data_home ? data_home
                       : home && *home          ? std::string(home) + "/.local/share"
                                                : std::string("/tmp");
    dir = base + "/tipengine/" + BaseName(c.game_dir);
  }
  // The path is returned even on failure; the caller tests `error`.
  if (!MakeDirectories(dir)) error = "cannot create the save directory " + dir;
  return WithSlash(dir);
}

std::unique_ptr<host::Port> CreatePort(const CommandLine& c, std::string& error) {
  if (!c.headless) {
    platform::SdlOptions options;
    options.scale = c.scale;
    options.fullscreen = c.fullscreen.value_or(false);
    options.title_utf8 = TIP_PRODUCT_TITLE;
    options.soundfont = c.soundfont;
    auto port = platform::CreateSdlPort(options);
    if (!port) error = "cannot open the game window";
    return port;
  }
  platform::HeadlessOptions options;
  options.answer_yes = c.answer_yes;
  options.snapshot_dir = c.snapshot_dir;
  // Headless runs need the snapshot directory before the port exists.
  if (!MakeDirectories(c.snapshot_dir)) {
    error = "cannot create the snapshot directory " + c.snapshot_dir;
    return nullptr;
  }
  options.max_ms = c.max_ms.value_or(kHeadlessDefaultMaxMs);
  options.audio_out = c.audio_out;
  options.desktop_width = c.desktop_width;
  options.desktop_height = c.desktop_height;
  if (!c.input_file.empty()) {
    platform::InputParseResult parsed = platform::ReadScriptedInputFile(c.input_file);
    if (!parsed.error.empty()) {
      error = c.input_file + ": " + parsed.error;
      return nullptr;
    }
    options.events = std::move(parsed.events);
  }
  auto port = std::make_unique<platform::HeadlessPort>(std::move(options));
  if (!port->failures().empty()) return nullptr;  // the sound record said why it cannot be opened
  return port;
}

// A display below 15 bits per pixel shows colours wrongly; the player may go on anyway.
bool AcceptColourDepth() {
  if (host::DeviceCaps(host::kCapBitsPerPixel) >= 15) return true;
  return host::InfoBox(host::SjisText("このゲームは HighColor(16ﾋﾞｯﾄ)以上の設定が必要です。\n"
                                        "このまま続けても正しく表示されませんが宜しいですか？"),
                       "Warning");
}

int RunGame(const CommandLine& c, host::Port& port) {
  host::SetPort(&port);
  host::SetTraceEnabled(c.trace);
  int status = kExitOk;
  if (AcceptColourDepth()) {
    FormCreate({WithSlash(c.game_dir), c.debug, TIP_PRODUCT_TITLE,
                c.fullscreen ? static_cast<int>(*c.fullscreen) : -1});
    FormShow();
    FormPaint();
    while (!BootSequence() && !WindowClosed()) host::IdlePump();
    if (!WindowClosed()) FormClose();
    if (host::FatalErrorShown()) status = kExitScriptError;
    FormDestroy();
  }
  auto* headless = dynamic_cast<platform::HeadlessPort*>(&port);
  if (headless) headless->FinishAudioOut();  // a failure is reported like a snapshot's
  // The time limit and a stall give status 3 only when nothing else was set. Unwritten output
  // files then override any status with 1.
  if (headless && headless->max_ms_reached() && status == kExitOk) status = kExitMaxMs;
  if (headless && headless->stalled() && status == kExitOk) status = kExitMaxMs;
  if (headless && !headless->failures().empty()) {
    std::fprintf(stderr, "tipengine: %zu output file(s) could not be written\n", headless->failures().size());
    status = kExitStartFailure;
  }
  host::SetPort(nullptr);
  return status;
}
}  // namespace

int RunProgram(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  CommandLineResult parsed = ParseCommandLine(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "tipengine: %s\n%s", parsed.error.c_str(), UsageText());
    return kExitStartFailure;
  }
  const CommandLine& c = parsed.options;
  if (c.help) {
    std::fputs(UsageText(), stdout);
    return kExitOk;
  }
  if (c.version) {
    std::printf("tipengine %s\n", TIP_VERSION);
    return kExitOk;
  }
  if (!IsDirectory(c.game_dir)) {
    const bool exists = ::access(c.game_dir.c_str(), F_OK) == 0;
    std::fprintf(stderr, "tipengine: the game directory %s %s\n", c.game_dir.c_str(),
                 exists ? "is not a directory" : "does not exist");
    return kExitStartFailure;
  }
  host::state.Reset();
  host::ResetMessageBoxes();
  host::state.MediaRoot = c.media_root.empty() ? std::string() : WithSlash(c.media_root);
  host::state.SoundFont = c.soundfont;
  media::SetMediaTrace(c.trace_media);
  // A second windowed instance exits with status 0 rather than as an error, and headless runs
  // never take the guard.
  if (!c.headless && !AcquireInstanceGuard("Tallowmark_Quornhaven")) return kExitOk;
  std::string error;
  host::state.SaveDir = ChooseSaveDir(c, error);
  host::state.SaveDirGiven = !c.save_dir.empty();
  if (error.empty()) gfx::Startup(error);  // without the Japanese face no text can be shown
  // Each step runs only if every earlier one left `error` empty, so the first failure stops the
  // chain.
  std::unique_ptr<host::Port> port = error.empty() ? CreatePort(c, error) : nullptr;
  if (!port) {
    // A failed headless port may leave `error` empty, so a message is printed only when there is
    // one.
    if (!error.empty()) std::fprintf(stderr, "tipengine: %s\n", error.c_str());
    gfx::Shutdown();
    ReleaseInstanceGuard();
    return kExitStartFailure;
  }
  int status = RunGame(c, *port);
  gfx::Shutdown();
  ReleaseInstanceGuard();
  return status;
}

}  // namespace app
