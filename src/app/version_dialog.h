#pragma once
// The version dialog: the title, the product version and the machine's memory figures,
// refreshed about once a second while it is up (the labels change only when a figure does).
#include <string>
#include <vector>

namespace app {

struct MemoryFigures {
  int free_mb = 0, total_mb = 0, load_percent = 0;
  bool operator==(const MemoryFigures&) const = default;
};

struct VersionState {
  std::string title;    // Shift-JIS
  MemoryFigures shown;  // the figures the labels show
};

// From the system's memory information (free = what programs can still get).
MemoryFigures ReadMemoryFigures();
// Bytes to whole megabytes, rounded to the nearest.
int RoundedMegabytes(unsigned long long bytes);
// The dialog's five labels (Shift-JIS): title, version, free, total, load.
std::vector<std::string> VersionLabels(const std::string& title, const MemoryFigures& memory);
// Shows the dialog modally inside the usual modal frame.
void ShowVersionDialog(const std::string& title);

}  // namespace app
