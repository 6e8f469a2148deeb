#pragma once
// The demo game's files by topic: each maker draws its pictures (or writes its text) and adds
// them to the set.
#include <string>

#include "game_files.h"

namespace demo {

void MakeBackgrounds(GameFiles& files);
void MakeParts(GameFiles& files);
void MakeFaces(GameFiles& files);
void MakeMessageWindow(GameFiles& files);
void MakeChoices(GameFiles& files);
void MakePlates(GameFiles& files);
void MakePad(GameFiles& files);
void MakePlaceNames(GameFiles& files);
void MakeSoundEffects(GameFiles& files);
void MakeVoices(GameFiles& files);
void MakeMusic(GameFiles& files);
void MakeSystemScreens(GameFiles& files);
void MakeLogo(GameFiles& files);
void MakeCards(GameFiles& files);
void MakeMusicRoom(GameFiles& files);
// After the backgrounds: views of them for the ending roll and the opening movie.
void MakeStoryStills(GameFiles& files);
void MakeTown(GameFiles& files);

// Writes the demo video straight into the game directory and reads it back.
bool MakeVideo(const std::string& game_dir, std::string& error);

}  // namespace demo
