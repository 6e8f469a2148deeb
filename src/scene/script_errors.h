#pragma once
// The script error codes that the animation, message and choice statements raise.

namespace scene {

constexpr int kErrorBadParameter = 12;     // bad or missing parameter
constexpr int kErrorOutOfRange = 23;       // parameter value out of range
constexpr int kErrorCombination = 14;      // parameters that cannot go together
constexpr int kErrorTooManyAreas = 15;     // select: more than 100 areas
constexpr int kErrorTooManyReactions = 16;  // select: more than 100 reaction and mask pictures
constexpr int kErrorTooManyAnimations = 17;
constexpr int kErrorNoAnimationThere = 18;
constexpr int kErrorUnreadableData = 103;
constexpr int kErrorWrongScreen = 193;         // not allowed on the current screen (a map)
constexpr int kErrorNoMessageLines = 250;      // a page without lines
constexpr int kErrorTooManyMessageLines = 251;  // more lines than frame positions

}  // namespace scene
