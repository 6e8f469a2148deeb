/*
 * Keeps only the first script error in state.TipError and shows its report from BuildErrorReport
 * through host::ErrorBox at once. ClearError resets the code so that a later error is reported
 * again.
 */
#include "tip/errors.h"

#include <string>

#include "host/message_boxes.h"
#include "tip/error_report.h"
#include "tip/reader.h"
#include "tip/state.h"

namespace tip {

void Raise(int code) { RaiseAt(code, state.reader.token_start); }

void RaiseAt(int code, const uint8_t* position) {
  const auto byte = static_cast<uint8_t>(code);
  if (byte == 0 || state.TipError != 0) return;
  state.TipError = byte;
  const std::string report = BuildErrorReport(byte, position);
  host::ErrorBox(report, true);
}

void ClearError() { state.TipError = 0; }

}  // namespace tip
