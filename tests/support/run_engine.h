#pragma once
// Runs the built tipengine executable and collects what it printed and its exit status.
#include <string>
#include <vector>

struct EngineRun {
  int status = -1;      // exit status, or -1 when it did not exit normally
  std::string output;   // standard output
  std::string errors;   // standard error
};

// Arguments are passed as they are (no shell). The working directory is the test binary dir.
EngineRun RunEngine(const std::vector<std::string>& args);

void WriteTextFile(const std::string& path, const std::string& text);
std::string ReadTextFile(const std::string& path);
