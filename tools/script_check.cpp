/*
 * Checks every script of a game without running it. The engine is started headless on the game
 * directory. Script names are gathered from the DATA and ANEW directories and their .PBX archives,
 * and each script is loaded through the engine's own loader and line reader. The checker then
 * looks at keywords, duplicate labels, jump targets and named resources. GameChecker keeps the
 * loaded scripts by upper-case name; Load must finish before Check, because a jump check looks up
 * labels in other scripts. Reader errors become findings and are cleared so that the next script
 * can load. CheckGame returns the findings sorted by file and line.
 */
#include "script_check.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/engine.h"
#include "host/message_boxes.h"
#include "host/port.h"
#include "host/state.h"
#include "host/text_encoding.h"
#include "media/archives.h"
#include "media/resource_names.h"
#include "media/resources.h"
#include "media/state.h"
#include "platform/headless/headless_port.h"
#include "script_lines.h"
#include "tip/error_report.h"
#include "tip/errors.h"
#include "tip/reader.h"
#include "tip/run.h"
#include "tip/script_buffers.h"
#include "tip/script_loader.h"
#include "tip/state.h"
#include "tip/statement_table.h"

namespace tiptool {

namespace {

using tip::kErrorDuplicateLabel, tip::kErrorIdentifierTooLong, tip::kErrorLabelNotFound, tip::kErrorMapUnreadable,
    tip::kErrorScriptUnreadable, tip::kErrorSyntax, tip::kErrorUnreadableData;

std::string Utf8Message(int code) { return host::SjisToUtf8(tip::ErrorMessage(static_cast<uint8_t>(code))); }

// Only ASCII a–z are changed; every other byte is kept as it is.
std::string Upper(std::string text) {
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return text;
}

// The script name of a file name ending in ".TIP" (any case), or empty.
std::string ScriptNameOf(const std::string& file_name) {
  // A name of four characters or fewer is refused, so ".tip" alone gives nothing. For example,
  // "main.tip" gives "MAIN".
  if (file_name.size() <= 4 || Upper(file_name.substr(file_name.size() - 4)) != ".TIP") return {};
  return Upper(file_name.substr(0, file_name.size() - 4));
}

// A directory that cannot be opened gives an empty list. The entries "." and ".." are listed too,
// but they never match a script name.
std::vector<std::string> ListDirectory(const std::string& path) {
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(path.c_str())) {
    while (const dirent* entry = ::readdir(dir)) names.emplace_back(entry->d_name);
    ::closedir(dir);
  }
  return names;
}

// Every script the engine could load: loose files in the script and override directories and
// members of their archives, under any spelling of their names.
std::set<std::string> ScriptNames(const std::string& game_dir) {
  // `game_dir` must end in '/', because entry names are appended to it directly. The set merges
  // names that differ only in case: DATA/main.tip and a MAIN.TIP inside DATA.PBX count as one
  // script, MAIN.
  std::set<std::string> names;
  for (const std::string& entry : ListDirectory(game_dir)) {
    const std::string upper = Upper(entry);
    if (upper == "DATA" || upper == "ANEW") {
      for (const std::string& file : ListDirectory(game_dir + entry))
        if (std::string name = ScriptNameOf(file); !name.empty()) names.insert(name);
    } else if (upper == "DATA.PBX" || upper == "ANEW.PBX") {
      // The archive is opened only to read its member directory. The descriptor is closed whether
      // or not that read succeeded.
      const int fd = ::open((game_dir + entry).c_str(), O_RDONLY);
      media::ArchiveDirectory directory;
      if (fd >= 0 && media::ReadArchiveDirectory(fd, directory))
        for (const media::ArchiveEntry& member : directory.entries)
          if (std::string name = ScriptNameOf(member.name); !name.empty()) names.insert(name);
      if (fd >= 0) ::close(fd);
    }
  }
  return names;
}

// Where a resource was found, as a path under the game directory.
std::string FoundAt(const std::string& game_dir) {
  // ResolvedPath is left by the most recent resource lookup, so this must be called straight after
  // the lookup for the script. For example, a script found inside an archive gives
  // "DATA.PBX/MAIN.TIP".
  std::string path = media::state.resources.ResolvedPath;
  if (path.rfind(game_dir, 0) == 0) path.erase(0, game_dir.size());
  if (Upper(path).ends_with(".PBX")) path += "/" + media::state.resources.ArchiveEntryName;
  return path;
}

struct LoadedScript {
  std::string file;
  ScriptLines lines;
};

// The error the engine raised while the script was read, as a finding; the error is then
// forgotten so that checking goes on.
class ErrorCatcher {
 public:
  explicit ErrorCatcher(std::vector<Finding>& findings) : findings_(findings) {}
  void Collect(const std::string& file, int line) {
    if (!tip::state.TipError) return;
    findings_.push_back({file, line, Utf8Message(tip::state.TipError)});
    Forget();
  }
  // The error, any quit request and the message boxes are all reset, so the next script loads as
  // if nothing had failed.
  static void Forget() {
    tip::ClearError();
    host::state.QuitRequested = false;
    host::ResetMessageBoxes();
  }

 private:
  std::vector<Finding>& findings_;
};

using Params = std::vector<std::string>;

bool Always(const Params&) { return true; }
bool StartsWithDigit(const std::string& text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }
// The adding form of cg_anime (mode 0 or more) has its picture where the removal form has x.
bool AddsAnimation(const Params& p) { return StartsWithDigit(p[0]); }
// Style 7 shows a picture piece, unless the key -2 asks for a zoom of the scene itself.
bool ShowsPicturePiece(const Params& p) { return p[0] == "7" && !(p.size() > 12 && p[12] == "-2"); }
// Unlike select_area, this has no zoom exception: style 7 alone decides.
bool MaskShowsPicturePiece(const Params& p) { return p[0] == "7"; }

// A resource parameter: the statement's parameter at `index` names a file of this kind when
// `applies` holds for the parameters.
struct ResourceParameter {
  std::string_view keyword;
  size_t index;
  std::string_view directory;
  std::string_view default_ext;
  int missing_code;
  bool (*applies)(const Params&);
};

// A keyword may appear in several rows; every matching row is checked, so select_mask checks
// parameters 1 and 3. The row for video has no directory and no default extension, so its name is
// looked up exactly as written.
constexpr ResourceParameter kResourceParameters[] = {
    {"cg_back", 0, "GRPH\\", ".BMP", kErrorUnreadableData, Always},
    {"cg_parts", 0, "GRPH\\", ".BMP", kErrorUnreadableData, Always},
    {"cg_face", 0, "GRPH\\", ".BMP", kErrorUnreadableData, Always},
    {"cg_anime", 1, "GRPH\\", ".BMP", kErrorUnreadableData, AddsAnimation},
    {"cg_frame", 0, "DATA\\", ".BMP", kErrorUnreadableData, Always},
    {"select_area", 5, "DATA\\", ".BMP", kErrorUnreadableData, ShowsPicturePiece},
    {"select_mask", 1, "DATA\\", ".BMP", kErrorUnreadableData, Always},
    {"select_mask", 3, "DATA\\", ".BMP", kErrorUnreadableData, MaskShowsPicturePiece},
    {"map_back", 0, "DATA\\", ".MAP", kErrorMapUnreadable, Always},
    {"voice", 0, "WAVE\\", ".WAV", kErrorUnreadableData, Always},
    {"sound", 0, "WAVS\\", ".WAV", kErrorUnreadableData, Always},
    {"video", 0, "", "", kErrorUnreadableData, Always},
};

class GameChecker {
 public:
  GameChecker(std::string game_dir, std::vector<Finding>& findings)
      : game_dir_(std::move(game_dir)), findings_(findings), errors_(findings) {}

  // Names whose file LoadScriptFile cannot read are skipped without a finding. The bytes are
  // placed in the engine's scene buffer because ReadScriptLines reads through the engine's reader.
  // A false result means no script loaded, which CheckGame reports as an error.
  bool Load(const std::set<std::string>& names) {
    for (const std::string& name : names) {
      std::vector<uint8_t> bytes;
      if (!tip::LoadScriptFile(name, bytes)) continue;
      LoadedScript& script = scripts_[name];
      script.file = FoundAt(game_dir_);
      tip::ReplaceScript(tip::state.SceneScript, std::move(bytes));
      script.lines = ReadScriptLines(tip::state.SceneScript);
      // error_line is 0 when the reader raised no error, and Collect then adds nothing.
      errors_.Collect(script.file, script.lines.error_line);
    }
    return !scripts_.empty();
  }

  void Check() {
    for (const auto& [name, script] : scripts_) {
      CheckDuplicateLabels(script);
      for (const StatementLine& statement : script.lines.statements) CheckStatement(name, script, statement);
    }
  }

 private:
  void Add(const LoadedScript& script, int line, int code, const std::string& detail) {
    findings_.push_back({script.file, line, Utf8Message(code) + ": " + detail});
  }

  void CheckDuplicateLabels(const LoadedScript& script) {
    std::map<std::string, int> first_line;
    for (const LabelLine& label : script.lines.labels) {
      auto [it, fresh] = first_line.emplace(label.name, label.line);
      if (!fresh)
        Add(script, label.line, kErrorDuplicateLabel, "#" + label.name + " (first on line " + std::to_string(it->second) + ")");
    }
  }

  // An unknown keyword ends the checks for that statement, because its parameters cannot be
  // interpreted.
  void CheckStatement(const std::string& name, const LoadedScript& script, const StatementLine& statement) {
    if (!tip::StatementTable().Find(statement.keyword)) {
      Add(script, statement.line, kErrorSyntax, statement.keyword);
      return;
    }
    if (statement.keyword == "goto" || statement.keyword == "gosub" || statement.keyword == "run")
      CheckJump(name, script, statement);
    for (const ResourceParameter& resource : kResourceParameters)
      if (resource.keyword == statement.keyword) CheckResource(script, statement, resource);
  }

  // Script names are compared in upper case, but label names must match exactly, including case.
  bool HasLabel(const std::string& script_name, const std::string& label) const {
    auto it = scripts_.find(script_name);
    if (it == scripts_.end()) return false;
    return std::any_of(it->second.lines.labels.begin(), it->second.lines.labels.end(),
                       [&](const LabelLine& line) { return line.name == label; });
  }

  // The targets as a jump searches them: a named script only; without a name the current
  // script and then the resident one (a `run` goes to the current script, or to the resident
  // one when the label is the resident name).
  void CheckJump(const std::string& name, const LoadedScript& script, const StatementLine& statement) {
    const std::vector<std::string>& params = statement.params;
    // Computed or quoted labels, and a lone "#", cannot be resolved without running the script, so
    // they are skipped.
    if (params.empty() || !IsPlainName(params[0]) || params[0] == "#") return;
    const std::string& label = params[0];
    const std::string target = params.size() > 1 && !params[1].empty() ? Upper(params[1]) : std::string();
    const std::string text = statement.keyword + " " + label + (target.empty() ? "" : ", " + params[1]);
    if (label.size() > static_cast<size_t>(tip::kNameLimit)) {
      Add(script, statement.line, kErrorIdentifierTooLong, text);
      return;
    }
    // A named target is checked in order: a non-plain name is skipped, a name longer than 8 is a
    // syntax error, an unknown script cannot be read, and otherwise the label must exist in that
    // script.
    if (!target.empty()) {
      if (!IsPlainName(params[1])) return;
      if (target.size() > kLongestScriptName)
        Add(script, statement.line, kErrorSyntax, text);
      else if (!scripts_.count(target))
        Add(script, statement.line, kErrorScriptUnreadable, text);
      else if (!HasLabel(target, label))
        Add(script, statement.line, kErrorLabelNotFound, text);
      return;
    }
    const bool run = statement.keyword == "run";
    // Mode counts as zero when the third parameter is missing, empty or "0".
    const bool mode_zero = params.size() < 3 || params[2].empty() || params[2] == "0";
    bool found;
    // For example, `run main` in mode zero searches MAIN, while `goto start` in OPEN finds #start
    // in either OPEN or MAIN.
    if (run)
      found = HasLabel(label == "main" && mode_zero ? kResident : name, label);
    else
      found = HasLabel(name, label) || HasLabel(kResident, label);
    if (!found) Add(script, statement.line, kErrorLabelNotFound, text);
  }

  // The check is skipped when the parameter is absent, empty or not a plain name, or when the
  // row's predicate does not hold. The message shows the name with the row's directory and default
  // extension applied.
  void CheckResource(const LoadedScript& script, const StatementLine& statement, const ResourceParameter& resource) {
    const std::vector<std::string>& params = statement.params;
    if (params.size() <= resource.index) return;
    const std::string& file = params[resource.index];
    if (file.empty() || !IsPlainName(file) || !resource.applies(params)) return;
    const std::string path = std::string(resource.directory) + file;
    if (media::LocateResource(path, resource.default_ext) == media::kNotFound)
      Add(script, statement.line, resource.missing_code,
          statement.keyword + " " + file + " (" + media::WithDefaultExtension(path, resource.default_ext) + ")");
  }

  static constexpr const char* kResident = "MAIN";
  static constexpr size_t kLongestScriptName = 8;  // a jump to a longer name fails
  std::string game_dir_;
  std::vector<Finding>& findings_;
  // It writes into the same findings vector, so load errors and check findings end up in one list.
  ErrorCatcher errors_;
  std::map<std::string, LoadedScript> scripts_;
};

}  // namespace

// The headless port is installed and the host state is reset before Startup. Teardown runs in
// reverse order. The port must be unset before it goes out of scope, because it lives on this
// stack.
std::vector<Finding> CheckGame(const std::string& game_dir, std::string& error) {
  std::vector<Finding> findings;
  platform::HeadlessPort port{platform::HeadlessOptions{}};
  host::SetPort(&port);
  host::state.Reset();
  engine::Startup({game_dir, nullptr});
  GameChecker checker(game_dir, findings);
  if (checker.Load(ScriptNames(game_dir)))
    checker.Check();
  else
    error = "no scripts (DATA\\*.TIP) in " + game_dir;
  ErrorCatcher::Forget();
  engine::Shutdown();
  host::SetPort(nullptr);
  // The sort is stable, so findings on the same file and line keep the order in which they were
  // found.
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    return a.file != b.file ? a.file < b.file : a.line < b.line;
  });
  return findings;
}

}  // namespace tiptool
