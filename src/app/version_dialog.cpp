/*
 * Builds and runs the version dialog. ShowVersionDialog sets up the window, reads the memory
 * figures from /proc/meminfo and shows the five labels, then runs the window modally. Refresh is
 * passed with 1000, rereads the figures and rewrites the labels only when one of them differs from
 * those shown.
 */
#include "app/version_dialog.h"

#include <cstdio>
#include <cstring>

#include "app/state.h"
#include "host/display.h"
#include "host/file_reader.h"
#include "host/shell_windows.h"
#include "host/text_encoding.h"

namespace app {

namespace {
// The memory figures file is a few kilobytes.
constexpr size_t kMeminfoLimit = 64 * 1024;

// A figure right-aligned in six characters.
std::string Figure(int value) {
  char text[32];
  std::snprintf(text, sizeof text, "%6d", value);
  return text;
}

// "MemTotal:  16384000 kB" and the like: the number of kilobytes after the name.
bool MeminfoValue(const char* text, const char* name, unsigned long long& kilobytes) {
  const char* at = std::strstr(text, name);
  if (!at) return false;
  // The name's first occurrence is used, and the leading space in the format skips the padding
  // before the number.
  return std::sscanf(at + std::strlen(name), " %llu", &kilobytes) == 1;
}

void ShowLabels() {
  host::ShellWindow& window = host::GetShellWindow(host::ShellWindowKind::Version);
  window.lines = VersionLabels(state.version.title, state.version.shown);
  host::ShellWindowChanged(host::ShellWindowKind::Version);
}

void Refresh() {
  MemoryFigures now = ReadMemoryFigures();
  if (now == state.version.shown) return;
  state.version.shown = now;
  ShowLabels();
}
}  // namespace

int RoundedMegabytes(unsigned long long bytes) {
  // Adding 0x80000 (half a megabyte) before shifting by 20 rounds to the nearest: 1,572,864 bytes
  // gives 2.
  return static_cast<int>((bytes + 0x80000ULL) >> 20);
}

MemoryFigures ReadMemoryFigures() {
  MemoryFigures figures;
  const host::FileBytes file = host::ReadWholeFile("/proc/meminfo", kMeminfoLimit);
  const std::string text(file.bytes.begin(), file.bytes.end());
  unsigned long long total_kb = 0, available_kb = 0;
  // Without a positive total every figure stays 0, which also keeps the division below from
  // dividing by zero.
  if (!MeminfoValue(text.c_str(), "MemTotal:", total_kb) || total_kb == 0) return figures;
  // MemFree is the fallback; if neither field is found, available stays 0 and load reads 100.
  if (!MeminfoValue(text.c_str(), "MemAvailable:", available_kb))
    MeminfoValue(text.c_str(), "MemFree:", available_kb);
  // Capping keeps the load between 0 and 100: a total of 16,000,000 kB with 4,000,000 available
  // gives 75.
  if (available_kb > total_kb) available_kb = total_kb;
  figures.total_mb = RoundedMegabytes(total_kb * 1024);
  figures.free_mb = RoundedMegabytes(available_kb * 1024);
  figures.load_percent = static_cast<int>((total_kb - available_kb) * 100 / total_kb);
  return figures;
}

std::vector<std::string> VersionLabels(const std::string& title, const MemoryFigures& memory) {
  return {title, "Version : " + host::ReadVersionString("tipengine", "ProductVersion"),
          host::Utf8ToSjis("空き物理メモリ :") + Figure(memory.free_mb) + " MB",
          host::Utf8ToSjis("　全物理メモリ :") + Figure(memory.total_mb) + " MB",
          host::Utf8ToSjis("メモリ使用状況 :") + Figure(memory.load_percent) + " %"};
}

void ShowVersionDialog(const std::string& title) {
  host::ShellWindow& window = host::GetShellWindow(host::ShellWindowKind::Version);
  window.caption = host::Utf8ToSjis("バージョン情報");
  window.width = 321;
  window.height = 200;
  window.centred = true;
  state.version.title = title;
  state.version.shown = ReadMemoryFigures();
  ShowLabels();
  // Refresh is handed over with 1000, and nothing is passed for the key handler.
  host::RunModalWindow(host::ShellWindowKind::Version, nullptr, Refresh, 1000);
}

}  // namespace app
