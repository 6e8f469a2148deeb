#pragma once
// The card table's `call` services (200 and 201).

namespace game {

void RegisterCardServices();

}  // namespace game
