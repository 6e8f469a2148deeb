#pragma once
// The `call` services that the language defines but other subsystems provide (3 system screens,
// 100 overlay, 140, 150, 160 extras, 200 and 201 card table): what a call answers while no
// subsystem has registered the number.
#include <cstdint>

namespace tip {

// For such a number: checks the service's parameters as the language defines them (errors 12
// and 23), then raises error 254, and answers true. False for any other number.
bool RunPendingService(int32_t number);

}  // namespace tip
