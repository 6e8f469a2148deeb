#pragma once
// The extras' `call` services: 140 the opening movie, 150 the ending roll, 160 the music room.

namespace game {

void RegisterExtrasServices();

}  // namespace game
