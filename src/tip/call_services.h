#pragma once
// The numbered services of the `call` statement. Services 0 (end the program), 1 (skip mode)
// and 2 (script input flags) belong to the script language; the others (3 system screens,
// 100 date and place overlay, 140 picture show, 150 ending roll, 160 music room, 200 and 201
// card table) are registered by the subsystems that provide them.
#include <cstdint>

namespace tip {

// A service reads its own parameters after the service number.
using CallService = void (*)();

void RegisterCallService(int32_t number, CallService service);

// Runs `call` with the service number read: answers false for a number that is no service.
bool RunCallService(int32_t number);

}  // namespace tip
