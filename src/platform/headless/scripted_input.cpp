/*
 * Turns a text script into timed InputEvents. Each line holds a time in ms, absolute or relative
 * to the previous event with '+', then a verb and its arguments, with anything after '#' ignored.
 * ReadLine checks and stores one line, and ReadAction fills the event for the verb. The two entry
 * points feed ReadLine line by line from a string or a file and stop at the first error, which
 * carries the line number.
 */
#include "platform/headless/scripted_input.h"

#include <sys/stat.h>

#include <charconv>
#include <cstdio>
#include <optional>

#include "host/keyboard.h"

namespace platform {

namespace {
std::vector<std::string_view> SplitWords(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

// The whole word must be a decimal number; from_chars takes a leading '-' but not '+', so a plus
// sign fails here.
std::optional<int64_t> Number(std::string_view word) {
  int64_t value = 0;
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
  return value;
}

// A button mask in decimal or with "0x" in hexadecimal, 0 to 0xFFFF.
std::optional<int64_t> Mask(std::string_view word) {
  int64_t value = 0;
  int base = 10;
  // A bare "0x" is not longer than the prefix, so it is read as decimal and rejected.
  if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
    word.remove_prefix(2);
    base = 16;
  }
  auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  if (error != std::errc{} || end != word.data() + word.size() || value < 0 || value > 0xFFFF) return std::nullopt;
  return value;
}

// Pointer positions beyond this are no place a real pointer can be; larger numbers would wrap
// in the engine's integer coordinates.
constexpr int64_t kCoordinateLimit = 32767;

bool InCoordinateRange(int64_t value) { return value >= -kCoordinateLimit && value <= kCoordinateLimit; }

std::optional<host::MouseButton> ButtonWord(std::string_view word) {
  if (word == "left") return host::MouseButton::Left;
  if (word == "right") return host::MouseButton::Right;
  if (word == "middle") return host::MouseButton::Middle;
  return std::nullopt;
}

// Reads the words after the time into the event; answers an error text or empty.
std::string ReadAction(const std::vector<std::string_view>& words, InputEvent& event) {
  // ReadLine guarantees at least the time and the verb, so words[1] exists.
  std::string_view verb = words[1];
  size_t argc = words.size() - 2;
  auto arg = [&](size_t i) { return words[2 + i]; };
  if (verb == "click" || verb == "move") {
    std::vector<std::string_view> rest(words.begin() + 2, words.end());
    // The button word may come last or first, as in "click 10 20 right" or "click right 10 20",
    // and the end is tried first. move takes no button, so a button word leaves three words and
    // fails the count.
    if (verb == "click" && !rest.empty()) {
      if (auto b = ButtonWord(rest.back())) {
        event.button = *b;
        rest.pop_back();
      } else if (auto b0 = ButtonWord(rest.front())) {
        event.button = *b0;
        rest.erase(rest.begin());
      }
    }
    if (rest.size() != 2) return std::string(verb) + " needs X and Y";
    auto x = Number(rest[0]), y = Number(rest[1]);
    if (!x || !y) return "coordinates must be whole numbers";
    if (!InCoordinateRange(*x) || !InCoordinateRange(*y))
      return "coordinates must lie between " + std::to_string(-kCoordinateLimit) + " and " +
             std::to_string(kCoordinateLimit);
    event.kind = verb == "click" ? InputKind::Click : InputKind::Move;
    event.x = static_cast<int>(*x);
    event.y = static_cast<int>(*y);
    return {};
  }
  if (verb == "key" || verb == "down" || verb == "up") {
    if (argc != 1) return std::string(verb) + " needs one key";
    auto key = host::KeyCodeFromName(arg(0));
    if (!key) return "unknown key '" + std::string(arg(0)) + "'";
    event.kind = verb == "key" ? InputKind::KeyPress : verb == "down" ? InputKind::KeyDown : InputKind::KeyUp;
    event.key = *key;
    return {};
  }
  if (verb == "snapshot" || verb == "menu") {
    if (argc != 1) return std::string(verb) + " needs one name";
    event.kind = verb == "snapshot" ? InputKind::Snapshot : InputKind::Menu;
    event.text = std::string(arg(0));
    // arg(0) comes from SplitWords and is never empty, so front() is valid; names with ".." or a
    // leading slash are refused because the port joins them to snapshot_dir.
    if (event.kind == InputKind::Snapshot &&
        (event.text.find("..") != std::string::npos || event.text.front() == '/'))
      return "snapshot names are plain file names";
    return {};
  }
  if (verb == "joy") {
    if (argc != 3) return "joy needs X, Y and a button mask";
    auto x = Number(arg(0)), y = Number(arg(1)), mask = Mask(arg(2));
    // Axes are 16-bit readings kept in event.x and event.y, with the mask in event.key.
    if (!x || !y || *x < 0 || *y < 0 || *x > 0xFFFF || *y > 0xFFFF) return "joy axes are 0 to 65535";
    if (!mask) return "bad joy button mask '" + std::string(arg(2)) + "'";
    event.kind = InputKind::Joystick;
    event.x = static_cast<int>(*x);
    event.y = static_cast<int>(*y);
    event.key = static_cast<int>(*mask);
    return {};
  }
  if (verb == "pad") {
    if (argc != 2) return "pad needs a direction and a time";
    auto direction = Number(arg(0)), ms = Number(arg(1));
    if (!direction || (*direction != 2 && *direction != 4 && *direction != 6 && *direction != 8))
      return "the pad's directions are 2, 4, 6 and 8";
    // The cap keeps the time within int, since it is stored in event.x.
    if (!ms || *ms < 0 || *ms > 0x7FFFFFFF) return "bad pad time";
    event.kind = InputKind::Pad;
    event.key = static_cast<int>(*direction);
    event.x = static_cast<int>(*ms);
    return {};
  }
  if (verb == "close") {
    if (argc != 0) return "close takes nothing";
    event.kind = InputKind::Close;
    return {};
  }
  return "unknown event '" + std::string(verb) + "'";
}
}  // namespace

std::string ScriptedInputReader::ReadLine(std::string line) {
  ++line_number_;
  // Everything from '#' on is a comment; a blank or comment-only line still counts for line
  // numbers but adds no event.
  if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
  auto words = SplitWords(line);
  if (words.empty()) return {};
  auto fail = [&](const std::string& why) { return "line " + std::to_string(line_number_) + ": " + why; };
  std::string_view time = words[0];
  bool relative = time.front() == '+';
  auto ms = Number(relative ? time.substr(1) : time);
  // Times must fit the 32-bit at_ms.
  if (!ms || *ms < 0 || *ms > 0xFFFFFFFFLL) return fail("bad time '" + std::string(time) + "'");
  // Relative times add to the last accepted event's time: "100 key a" then "+50 key b" puts b at
  // 150.
  int64_t at = relative ? previous_ms_ + *ms : *ms;
  if (at > 0xFFFFFFFFLL) return fail("time goes beyond " + std::to_string(0xFFFFFFFFLL) + " ms");
  if (words.size() < 2) return fail("missing event after the time");
  InputEvent event;
  event.at_ms = static_cast<uint32_t>(at);
  // Equal times are allowed, so events may share a millisecond and keep script order; a relative
  // time cannot go back because its offset is never negative.
  if (!relative && event.at_ms < previous_ms_) return fail("time goes backwards");
  event.line = line_number_;
  if (std::string why = ReadAction(words, event); !why.empty()) return fail(why);
  // previous_ms_ moves only after the action reads cleanly.
  previous_ms_ = event.at_ms;
  events_.push_back(std::move(event));
  return {};
}

InputParseResult ParseScriptedInput(std::string_view text) {
  ScriptedInputReader reader;
  InputParseResult result;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // A final newline leaves text empty, so it adds no extra line.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    result.error = reader.ReadLine(std::string(line));
    if (!result.error.empty()) return result;
  }
  result.events = reader.TakeEvents();
  return result;
}

InputParseResult ReadScriptedInputFile(const std::string& path) {
  InputParseResult result;
  struct stat info {};
  // The mode check rejects directories, pipes and devices before any read.
  if (::stat(path.c_str(), &info) != 0) {
    result.error = "cannot read the input file";
    return result;
  }
  if (!S_ISREG(info.st_mode)) {
    result.error = "the input file is not a regular file";
    return result;
  }
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) {
    result.error = "cannot read the input file";
    return result;
  }
  ScriptedInputReader reader;
  std::string line;
  int c = 0;
  while (result.error.empty() && (c = std::fgetc(file)) != EOF) {
    if (c != '\n') {
      // A line of exactly kMaxInputLineBytes bytes is accepted, and the next byte fails it. The
      // number is one ahead of the reader's count because ReadLine has not counted this line yet,
      // and the error set here ends the loop.
      if (line.size() >= kMaxInputLineBytes) {
        result.error = "line " + std::to_string(reader.line_number() + 1) + ": longer than " +
                       std::to_string(kMaxInputLineBytes) + " bytes";
      }
      line.push_back(static_cast<char>(c));
      continue;
    }
    result.error = reader.ReadLine(std::move(line));
    line.clear();
  }
  // ferror tells a read failure from the end of the file, since fgetc returns EOF for both.
  if (result.error.empty() && std::ferror(file)) result.error = "cannot read the input file";
  // A last line without a newline is still read.
  if (result.error.empty() && !line.empty()) result.error = reader.ReadLine(std::move(line));
  std::fclose(file);
  if (result.error.empty()) result.events = reader.TakeEvents();
  return result;
}

}  // namespace platform
