/*
 * Maps the extras' `call` numbers to their handlers in a fixed table. The roll and music-room
 * wrappers each read one required number first and do nothing when it can't be read; the roll also
 * runs only for a set from 0 to 4.
 */
#include "game/extras_services.h"

#include "game/ending_roll.h"
#include "game/music_room.h"
#include "game/opening_movie.h"
#include "tip/parameters.h"

namespace game {

namespace {
constexpr int32_t kMovieService = 140;
constexpr int32_t kRollService = 150;
constexpr int32_t kMusicRoomService = 160;
constexpr int32_t kLastRollSet = 4;

void RollService() {
  int32_t set = 0;
  if (tip::RequiredNumber(set) && tip::InRange(set, 0, kLastRollSet)) RunEndingRoll(set);
}

void MusicRoomService() {
  int32_t second_frames = 0;
  if (tip::RequiredNumber(second_frames)) RunMusicRoom(second_frames);
}

constexpr tip::CallServiceRow kCallServices[] = {
    {kMovieService, RunOpeningMovie}, {kRollService, RollService}, {kMusicRoomService, MusicRoomService}};
}  // namespace

std::span<const tip::CallServiceRow> ExtrasCallServices() { return kCallServices; }

}  // namespace game
