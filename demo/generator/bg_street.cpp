// A shopping street at night: shop windows and hanging signs lit along both sides, lanterns
// strung across, street lamps, and their light mirrored on the damp road.
#include <algorithm>
#include <array>
#include <string_view>

#include "backgrounds.h"
#include "colour.h"
#include "lettering.h"
#include "camera.h"
#include "scenery.h"
#include "texture.h"

namespace demo {

namespace {

constexpr Camera kCamera{320, 250, 380};
// The pavement stands 15 cm above the road; the road spans x ±4 and the pavements reach the
// facades at ±6, so each pavement is 2 m wide.
constexpr double kRoad = -1.6, kKerb = -1.45, kRoadHalf = 4, kFacade = 6, kFar = 90;

// One building face: z0..z1 is its span along the street, height is in metres above the road, and
// each shop has wall and window-light colours plus the hanging sign's text and colour.
struct Shop {
  double z0, z1, height;
  uint32_t wall, light;
  std::string_view sign;  // empty: no hanging sign
  // Zero when there is no sign; the awning then falls back to a fixed red.
  uint32_t sign_colour;
};

// Each side of the street, from the far end toward the viewer.
constexpr std::array<Shop, 7> kLeftShops = {{
    {62, 80, 9, Rgb(50, 46, 62), Rgb(255, 214, 150), "", 0},
    {48, 62, 12, Rgb(58, 48, 56), Rgb(255, 236, 200), "酒", Rgb(70, 150, 230)},
    {37, 48, 7, Rgb(46, 50, 66), Rgb(255, 200, 140), "", 0},
    {27, 37, 10, Rgb(64, 50, 52), Rgb(255, 226, 170), "喫茶", Rgb(230, 80, 70)},
    {18, 27, 8, Rgb(50, 52, 60), Rgb(220, 236, 255), "書店", Rgb(250, 220, 120)},
    {10, 18, 11, Rgb(62, 52, 60), Rgb(255, 210, 150), "", 0},
    {2, 10, 9, Rgb(48, 44, 54), Rgb(255, 230, 180), "薬", Rgb(90, 200, 120)},
}};
// Both arrays must have the same length, because PaintNightStreet walks them with one index.
constexpr std::array<Shop, 7> kRightShops = {{
    {60, 80, 11, Rgb(54, 48, 58), Rgb(255, 220, 160), "", 0},
    {46, 60, 8, Rgb(60, 52, 62), Rgb(255, 200, 150), "湯", Rgb(240, 120, 160)},
    {35, 46, 13, Rgb(44, 46, 60), Rgb(230, 240, 255), "", 0},
    {25, 35, 9, Rgb(62, 50, 50), Rgb(255, 220, 150), "ラーメン", Rgb(250, 200, 80)},
    {16, 25, 10, Rgb(50, 48, 64), Rgb(255, 236, 190), "花", Rgb(240, 110, 150)},
    {8, 16, 8, Rgb(60, 54, 56), Rgb(255, 206, 140), "", 0},
    {1, 8, 12, Rgb(46, 46, 58), Rgb(255, 226, 170), "時計", Rgb(120, 180, 250)},
}};

void PaintSky(Sheet& sheet) {
  const std::array<Stop, 3> sky = {
      {{0, Rgb(8, 10, 30)}, {180, Rgb(22, 26, 62)}, {250, Rgb(60, 50, 90)}}};
  PaintGradient(sheet, WholeSheet(sheet), sky);
  Stars(sheet, AreaOf(sheet, Box(0, 0, 640, 200)), 0.004, 81);
  Crescent(sheet, {300, 46}, 13, Rgb(250, 244, 220));
}

void PaintRoad(Sheet& sheet) {
  // The quad spans facade to facade, pavements included; the pavements are then painted over it.
  const Shape road = LevelQuad(kCamera, -kFacade, kFacade, kRoad, 1, kFar);
  const gfx::Region area = AreaOf(sheet, road);
  const std::array<Stop, 2> asphalt = {{{250, Rgb(40, 38, 54)}, {480, Rgb(26, 26, 36)}}};
  PaintGradient(sheet, area, asphalt);
  Grain(sheet, area, 0.1, 91);
  for (const double side : {-1.0, 1.0}) {  // pavements and kerbs
    Paint(sheet, LevelQuad(kCamera, side * kRoadHalf, side * kFacade, kKerb, 1, kFar),
          Rgb(58, 54, 66));
    Paint(sheet,
          Stroke(Project(kCamera, {side * kRoadHalf, kKerb, 1}),
                 Project(kCamera, {side * kRoadHalf, kKerb, kFar}), 1.2),
          Rgb(90, 86, 96));
  }
  // Dashes 2 m long every 4 m, from z 2 to 58.
  for (double z = 2; z < 60; z += 4)  // the centre line
    Paint(sheet, LevelQuad(kCamera, -0.06, 0.06, kRoad, z, z + 2), Rgb(170, 166, 150));
}

void PaintHangingSign(Sheet& sheet, const Shop& shop, double side) {
  // The sign hangs 0.6 m short of the shop's z1, between 0.2 m and 1.4 m out from the facade.
  const double z = shop.z1 - 0.6;
  // Byte length over 3 counts characters, since each character in these signs takes 3 bytes in
  // UTF-8; the four-character sign is 12 bytes, so it gets four rows.
  const double characters = static_cast<double>(shop.sign.size() / 3);
  const Vec top = Project(kCamera, {side * (kFacade - 0.2), 3.6, z});
  // Each character extends the sign 1 m downward from 3.6 m, so four characters end at -0.4 m.
  const Vec bottom = Project(kCamera, {side * (kFacade - 1.4), 3.6 - 1.0 * characters, z});
  // Because side is ±1, top.x and bottom.x swap order between the two sides; min and abs give the
  // same box either way.
  const double left = std::min(top.x, bottom.x), width = std::abs(top.x - bottom.x);
  AddGlow(sheet, {left + width / 2, (top.y + bottom.y) / 2}, width * 2, (bottom.y - top.y),
          shop.sign_colour, 0.3);
  PaintOutlined(sheet, Box(left, top.y, width, bottom.y - top.y), Darker(shop.sign_colour, 0.1),
                Lighter(shop.sign_colour, 0.6), 1);
  // Glyph height is 70% of the sign's pixel width, but never under 6 px.
  const int height = std::max(6, static_cast<int>(width * 0.7));
  // Centres the column by splitting the leftover height above and below it.
  double y = top.y + (bottom.y - top.y - height * characters) / 2;
  // Steps 3 bytes and one glyph height per row, stopping before any partial character.
  for (size_t i = 0; i + 3 <= shop.sign.size(); i += 3, y += height)  // one character a row
    LetterCentred(sheet, left + width / 2, y, shop.sign.substr(i, 3),
                  {.height = height, .colour = Rgb(255, 255, 250), .bold = true});
}

void PaintShop(Sheet& sheet, const Shop& shop, double side) {
  const double x = side * kFacade, top = kRoad + shop.height;
  // The end wall that faces the viewer, then the front along the street.
  Paint(sheet, FrontQuad(kCamera, x, x + side * 8, kRoad, top, shop.z0), Darker(shop.wall, 0.3));
  Paint(sheet, SideQuad(kCamera, x, kRoad, top, shop.z0, shop.z1), shop.wall);
  // Rows every 2.6 m from 1.6 m up, while below height − 1.5; columns every 2.2 m from z0 + 0.8,
  // while a 1.3 m window fits before z1. A 9 m shop gets rows at 1.6, 4.2 and 6.8.
  for (double y = 1.6; y < shop.height - 1.5; y += 2.6)  // upper windows
    for (double z = shop.z0 + 0.8; z + 1.4 < shop.z1; z += 2.2) {
      // Each window's lit state hashes its position at 0.1 m steps against a 0.45 threshold.
      const bool lit = Hash(static_cast<int>(z * 10), static_cast<int>(y * 10), 97) < 0.45;
      Paint(sheet, SideQuad(kCamera, x, kRoad + y, kRoad + y + 1.2, z, z + 1.3),
            lit ? Rgb(226, 184, 120) : Rgb(30, 32, 48));
    }
  // The shop window runs from pavement level up to 0.7 m, inset 0.4 m at each end; its lower part,
  // up to -0.6 m, is then dimmed.
  const Shape window = SideQuad(kCamera, x, kKerb, 0.7, shop.z0 + 0.4, shop.z1 - 0.4);
  Paint(sheet, window, shop.light);
  Blend(sheet, SideQuad(kCamera, x, kKerb, -0.6, shop.z0 + 0.4, shop.z1 - 0.4),
        Darker(shop.light, 0.5), 0.35);
  // The step is a quarter of the window's length, giving mullions at both ends and three between;
  // z 27–37 gives 27.4, 29.7, 32.0, 34.3 and 36.6.
  for (double z = shop.z0 + 0.4; z <= shop.z1 - 0.4; z += (shop.z1 - shop.z0 - 0.8) / 4)
    Paint(sheet,
          Stroke(Project(kCamera, {x, 0.7, z}), Project(kCamera, {x, kKerb, z}),
                 0.08 * kCamera.focal / z),
          Darker(shop.wall, 0.2));
  // Window light spills onto the pavement 1.2 m in front, sized by focal over the shop's middle
  // depth.
  const double z_middle = (shop.z0 + shop.z1) / 2, reach = kCamera.focal / z_middle;
  AddGlow(sheet, Project(kCamera, {x - side * 1.2, kKerb, z_middle}), reach * 3, reach * 0.8,
          shop.light, 0.25);
  // The awning over the window, striped.
  const double out = x - side * 0.9;
  // The awning slopes from 1.25 m at the wall down to 0.8 m at 0.9 m out, coloured 70% of the way
  // toward the sign colour.
  Paint(sheet,
        ProjectShape(kCamera, {{x, 1.25, shop.z0 + 0.2},
                               {x, 1.25, shop.z1 - 0.2},
                               {out, 0.8, shop.z1 - 0.2},
                               {out, 0.8, shop.z0 + 0.2}}),
        Mix(shop.wall, shop.sign_colour ? shop.sign_colour : Rgb(180, 60, 60), 0.7));
  if (!shop.sign.empty()) PaintHangingSign(sheet, shop, side);
}

// Light from the shop windows and lamps mirrored on the damp road: long soft streaks.
void PaintReflections(Sheet& sheet) {
  // For each shop, a glow 0.6 m inside the kerb line at its middle depth, pushed below the road
  // point and twice as tall as it is wide, so it reads as a streak.
  for (const auto& [shops, side] : {std::pair{&kLeftShops, -1.0}, std::pair{&kRightShops, 1.0}})
    for (const Shop& shop : *shops) {
      const double z = (shop.z0 + shop.z1) / 2;
      const Vec foot = Project(kCamera, {side * (kRoadHalf - 0.6), kRoad, z});
      const double scale = kCamera.focal / z;
      AddGlow(sheet, {foot.x, foot.y + scale * 0.6}, scale * 0.7, scale * 1.4, shop.light, 0.22);
    }
}

void PaintLamps(Sheet& sheet) {
  // Lamp pairs run far to near, 0.4 m onto each pavement; each post is 0.12 m wide and rises to a
  // 3 m head.
  for (const double z : {44.0, 26.0, 14.0, 6.5})
    for (const double side : {-1.0, 1.0}) {
      const double x = side * (kRoadHalf + 0.4);
      const Vec foot = Project(kCamera, {x, kKerb, z}), head = Project(kCamera, {x, 3.0, z});
      const double scale = kCamera.focal / z;
      Paint(sheet, Box(foot.x - scale * 0.06, head.y, scale * 0.12, foot.y - head.y),
            Rgb(34, 34, 44));
      Paint(sheet, Ellipse(head.x, head.y, scale * 0.22, scale * 0.14), Rgb(255, 246, 220));
      AddGlow(sheet, head, scale * 2.2, Rgb(255, 220, 160), 0.4);
      // The reflection sits 0.8 m nearer the centre line and is stretched downward.
      const Vec mirror = Project(kCamera, {x - side * 0.8, kRoad, z});
      AddGlow(sheet, {mirror.x, mirror.y + scale * 0.9}, scale * 0.5, scale * 1.8,
              Rgb(255, 220, 160), 0.18);
    }
}

// Strings of lanterns across the street, sagging between the buildings.
void PaintLanterns(Sheet& sheet) {
  for (const double z : {34.0, 20.0, 11.0}) {
    std::vector<Vec> wire;
    for (int i = 0; i <= 24; ++i) {
      const double t = i / 24.0, x = -kFacade + 2 * kFacade * t;
      // The sag 0.9·4t(1−t) is zero at the facades and 0.9 m at mid-street, so the wire droops
      // from 4.2 m to 3.3 m.
      wire.push_back(Project(kCamera, {x, 4.2 - 0.9 * 4 * t * (1 - t), z}));
    }
    Paint(sheet, TaperedStroke(wire, 0.8, 0.8), Rgb(30, 28, 36));
    const double scale = kCamera.focal / z;
    // A lantern on every third point from index 2 (2, 5, 8 … 23, eight per string), hung 0.25 m
    // below the wire.
    for (size_t i = 2; i < wire.size() - 1; i += 3) {
      const Vec at{wire[i].x, wire[i].y + scale * 0.25};
      // The indices alternate even and odd (2, 5, 8 …), so the two colours alternate along the
      // string.
      const uint32_t colour = i % 2 ? Rgb(250, 120, 80) : Rgb(255, 200, 110);
      Paint(sheet, Ellipse(at.x, at.y, scale * 0.16, scale * 0.22), colour);
      AddGlow(sheet, at, scale * 0.9, colour, 0.35);
    }
  }
}

}  // namespace

gfx::Bitmap PaintNightStreet() {
  Sheet sheet = NewSheet(kScreenWidth, kScreenHeight, kBlack);
  PaintSky(sheet);
  PaintRoad(sheet);
  // Haze at the street's vanishing point, at eye height and depth kFar.
  AddGlow(sheet, Project(kCamera, {0, 0, kFar}), 140, 60, Rgb(120, 90, 120), 0.4);
  // Both arrays run far to near, so painting them in step lets nearer shops cover farther ones on
  // each side.
  for (size_t i = 0; i < kLeftShops.size(); ++i) {
    PaintShop(sheet, kLeftShops[i], -1);
    PaintShop(sheet, kRightShops[i], 1);
  }
  PaintReflections(sheet);
  PaintLamps(sheet);
  PaintLanterns(sheet);
  Vignette(sheet, 0.4);
  return Finish(sheet);
}

}  // namespace demo
