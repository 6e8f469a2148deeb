#include "tip/errors.h"

#include <string>

#include "host/message_boxes.h"
#include "tip/error_report.h"
#include "tip/reader.h"

namespace tip {

uint8_t TipError = 0;

void Raise(int code) { RaiseAt(code, reader.token_start); }

void RaiseAt(int code, const uint8_t* position) {
  const auto byte = static_cast<uint8_t>(code);
  if (byte == 0 || TipError != 0) return;
  TipError = byte;
  const std::string report = BuildErrorReport(byte, position);
  host::ErrorBox(report, true);
}

void ClearError() { TipError = 0; }

}  // namespace tip
