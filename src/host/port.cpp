#include "host/port.h"

#include <cstdio>
#include <cstdlib>

namespace host {

namespace {
// Wiring rather than state: installed by whoever runs the engine, around its starts and stops.
Port* current_port = nullptr;
}

Port& port() {
  if (!current_port) {
    std::fputs("tipengine: no host port installed\n", stderr);
    std::abort();
  }
  return *current_port;
}

void SetPort(Port* p) { current_port = p; }
bool HasPort() { return current_port != nullptr; }

}  // namespace host
