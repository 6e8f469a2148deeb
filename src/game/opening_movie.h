#pragma once
// `call` 140: the opening movie, a timed show of still pictures set to the first BGM track.
namespace game {

void RunOpeningMovie();

}  // namespace game
