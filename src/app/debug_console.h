#pragma once
// The debug console: a read-only text window of the trace lines, in use when the program was
// started with "Debug" and shown only while the display is windowed.

namespace app {

bool ConsoleInUse();
// Shows it at the desktop's top-left corner with its caption "Debug".
void ConsoleShowAtOrigin();
void ConsoleHide();
bool ConsoleVisible();

}  // namespace app
