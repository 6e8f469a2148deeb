/*
 * Reads README.TXT as Shift-JIS text, splits it into lines and shows them in the modal viewer
 * window, or shows a warning box when the file cannot be read. ReadmeLines stops at the first byte
 * that cannot be text, so a file with binary data after its text shows only the text.
 */
#include "app/info_viewer.h"

#include "host/message_boxes.h"
#include "host/shell_windows.h"
#include "host/text_encoding.h"
#include "media/resources.h"

namespace app {

namespace {
bool SecondByte(uint8_t c) { return c >= 0x40 && c <= 0xFC && c != 0x7F; }
bool TextControl(uint8_t c) { return c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

std::vector<std::string> ReadmeLines(const std::vector<uint8_t>& bytes) {
  std::vector<std::string> lines;
  std::string line;
  bool any = false;
  for (size_t i = 0; i < bytes.size(); ++i) {
    uint8_t c = bytes[i];
    if (host::IsLeadByte(c)) {
      // A lead byte at the very end, or one followed by a byte outside 0x40-0xFC (or 0x7F), cannot
      // start a character, so the text ends there.
      if (i + 1 >= bytes.size() || !SecondByte(bytes[i + 1])) break;
      line += static_cast<char>(c);
      line += static_cast<char>(bytes[++i]);
    } else if (c == '\n') {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.push_back(std::move(line));
      line.clear();
      any = false;
      continue;
    } else if (c < 0x20 && !TextControl(c)) {
      break;  // binary data, or the end-of-file mark (0x1A) of old editors
    } else if (c == 0x7F || c == 0x80 || c == 0xA0 || c >= 0xFD) {
      break;
    } else {
      line += static_cast<char>(c);
    }
    any = true;
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // any is reset at each line end, so a final LF adds no empty line: "ab\r\ncd" gives "ab" and
  // "cd", while "ab\n" gives only "ab".
  if (any) lines.push_back(std::move(line));
  return lines;
}

bool LoadReadme(std::vector<std::string>& lines) {
  std::vector<uint8_t> bytes;
  if (!media::ReadResource("README.TXT", {}, bytes, 0, true)) return false;
  lines = ReadmeLines(bytes);
  return true;
}

void ShowInformation() {
  host::ShellWindow& viewer = host::GetShellWindow(host::ShellWindowKind::Viewer);
  if (!LoadReadme(viewer.lines)) {
    host::WarnBox(host::Utf8ToSjis("追加情報はありません"));
    return;
  }
  viewer.caption = host::Utf8ToSjis("追加情報その他");
  viewer.width = 600;
  viewer.height = 400;
  viewer.centred = true;
  host::RunModalWindow(host::ShellWindowKind::Viewer);
  // The lines are only needed while the modal viewer runs, so they are dropped once it returns.
  viewer.lines.clear();
}

}  // namespace app
