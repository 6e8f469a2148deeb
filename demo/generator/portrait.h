#pragma once
// Bust portraits of the demo's characters for cg_face, drawn on the key colour. The eyes and
// the mouth can be drawn in each state of their animations; everything else is drawn the same
// in every state, so an animation frame is simply the eye or mouth area of a portrait.
#include <cstdint>

#include "gfx/bitmap.h"
#include "gfx/geometry.h"

namespace demo {

enum class HairStyle { Long, Short };
enum class Outfit { SailorUniform, StandCollar };

struct Character {
  HairStyle hair_style;
  Outfit outfit;
  uint32_t skin, line, hair, hair_shine, iris_top, iris_bottom, cloth, accent;
};

enum class EyeState { Open, Half, Closed };
enum class MouthState { Closed, Half, Open };

constexpr int kPortraitWidth = 200, kPortraitHeight = 280;
// The areas the eye and mouth animations cover, inside the face in every state.
constexpr gfx::Rect kEyesArea{58, 100, 142, 134};
constexpr gfx::Rect kMouthArea{86, 146, 114, 166};

gfx::Bitmap PaintPortrait(const Character& character, EyeState eyes, MouthState mouth);

}  // namespace demo
