// A country station at dusk: the viewer stands on the platform under its canopy, looking down
// the tracks toward the setting sun.
#include <array>

#include "backgrounds.h"
#include "colour.h"
#include "lettering.h"
#include "camera.h"
#include "scenery.h"
#include "texture.h"

namespace demo {

namespace {

// Every 3D point below goes through this camera; as used here, x grows toward the tracks (screen
// right), y up, and z away from the viewer, in metres.
constexpr Camera kCamera{250, 290, 420};
// Heights relative to the eye: the platform 1.6 m below, the rails 1.1 m lower still.
constexpr double kFloor = -1.6, kRoof = 1.6, kRailBed = -2.7;
// The platform runs from the wall at x = -4 to its edge at x = 1.2, which makes it 5.2 m wide.
constexpr double kEdge = 1.2, kWall = -4;
// Depth where the rails, contact wires and track bed end.
constexpr double kFar = 200;
// Sun centre in screen pixels, inside the gradient's warm stops between rows 255 and 292.
constexpr Vec kSun{468, 262};

void PaintSkyAndTown(Sheet& sheet) {
  // Stops are keyed by screen row, darkest at the top and warmest at row 292, where the skyline's
  // base sits.
  const std::array<Stop, 5> sky = {{{0, Rgb(38, 40, 92)},
                                    {110, Rgb(96, 64, 130)},
                                    {195, Rgb(200, 108, 116)},
                                    {255, Rgb(248, 162, 98)},
                                    {292, Rgb(255, 214, 150)}}};
  PaintGradient(sheet, WholeSheet(sheet), sky);
  const std::array<Stop, 3> cloud = {
      {{40, Rgb(150, 104, 168)}, {150, Rgb(238, 140, 150)}, {250, Rgb(255, 196, 140)}}};
  Clouds(sheet, AreaOf(sheet, Box(0, 20, 640, 240)), 36, 4.5, 0.42, cloud, 0.75, 11);
  // A wide orange halo, then a tight bright one, then the disc of radius 21 painted on top.
  AddGlow(sheet, kSun, 300, 210, Rgb(255, 140, 70), 0.45);
  AddGlow(sheet, kSun, 70, 70, Rgb(255, 230, 170), 0.7);
  Paint(sheet, Ellipse(kSun.x, kSun.y, 21, 21), Rgb(255, 244, 214));
  PaintSkyline(sheet, {.left = 240,
                       .right = 640,
                       .base = 292,
                       .low = 6,
                       .high = 30,
                       .colour = Rgb(92, 60, 96),
                       .window = Rgb(255, 206, 130),
                       .lit = 0.12,
                       .seed = 5});
}

void PaintTrackBed(Sheet& sheet) {
  // The bed runs from the platform edge at z 3 out to kFar, across to the right screen edge at the
  // far rail-bed row, then down and back along the bottom to x 380, so it covers what lies right
  // of the platform.
  const Shape bed = {Project(kCamera, {kEdge, kFloor, 3}),
                     Project(kCamera, {kEdge, kFloor, kFar}),
                     {640, Project(kCamera, {0, kRailBed, kFar}).y},
                     {640, 480},
                     {380, 480}};
  const gfx::Region area = AreaOf(sheet, bed);
  const std::array<Stop, 3> ground = {
      {{292, Rgb(120, 84, 88)}, {340, Rgb(88, 64, 70)}, {480, Rgb(56, 44, 50)}}};
  PaintGradient(sheet, area, ground);
  Grain(sheet, area, 0.16, 21);
  // Two tracks, with left rails at x 2.0 and 6.2; each has a second rail 1.5 m over, and its 2 m
  // sleepers overhang each rail by 0.25 m.
  for (const double left : {2.0, 6.2}) {
    // Sleepers every 0.62 m, each 0.22 m deep; they stop at z 45, while the rails run on to kFar.
    for (double z = 2.5; z < 45; z += 0.62)  // sleepers
      Paint(sheet, LevelQuad(kCamera, left - 0.25, left + 1.75, kRailBed, z, z + 0.22),
            Rgb(64, 48, 48));
    // Each rail is a dark 8 cm body, then a 4 cm strip 1 cm higher, painted over its middle in
    // sunset colour as the lit top.
    for (const double x : {left, left + 1.5}) {
      Paint(sheet, LevelQuad(kCamera, x - 0.04, x + 0.04, kRailBed + 0.15, 2, kFar),
            Rgb(72, 64, 70));
      Paint(sheet, LevelQuad(kCamera, x - 0.02, x + 0.02, kRailBed + 0.16, 2, kFar),
            Rgb(250, 186, 130));
    }
  }
}

void PaintOverheadLines(Sheet& sheet) {
  const uint32_t dark = Rgb(52, 36, 54);
  // Masts stand at x 10.5, beyond the far track; their width is 0.22 m times focal/z, so it halves
  // each time the depth doubles.
  for (const double z : {7.0, 16.0, 30.0, 55.0}) {
    const Vec foot = Project(kCamera, {10.5, kRailBed, z}), top = Project(kCamera, {10.5, 4.2, z});
    const double width = 0.22 * kCamera.focal / z;
    Paint(sheet, Box(foot.x - width / 2, top.y, width, foot.y - top.y), dark);
    // The arm reaches back over the tracks to x 1.6 at 3.6 m, drawn as a horizontal stroke at the
    // arm's screen row out to the mast's screen x.
    const Vec arm = Project(kCamera, {1.6, 3.6, z});
    Paint(sheet, Stroke({arm.x, arm.y}, {top.x, arm.y}, 0.1 * kCamera.focal / z), dark);
  }
  // Contact wires at 2.75 and 6.95 run over the middle of each track (left rail + 0.75), 3.3 m up,
  // at a fixed 0.8 px width.
  for (const double x : {2.75, 6.95})
    Paint(sheet, Stroke(Project(kCamera, {x, 3.3, 2.5}), Project(kCamera, {x, 3.3, kFar}), 0.8),
          dark);
}

void PaintStationWall(Sheet& sheet) {
  const Shape wall = SideQuad(kCamera, kWall, kFloor, kRoof, 3, 60);
  const gfx::Region area = AreaOf(sheet, wall);
  const std::array<Stop, 2> plaster = {{{180, Rgb(150, 112, 108)}, {400, Rgb(104, 78, 84)}}};
  PaintGradient(sheet, area, plaster);
  for (const double z : {11.0, 16.0, 21.0}) {  // the waiting room's windows
    const Shape window = SideQuad(kCamera, kWall, -0.5, 0.9, z, z + 3.2);
    Paint(sheet, window, Rgb(255, 214, 150));
    // The glow is centred on the midpoint of the quad's first and third corners; radius 60·9/z
    // gives 49 px at z 11 and about 26 px at z 21.
    AddGlow(sheet, Lerp(window[0], window[2], 0.5), 60 * 9 / z, Rgb(255, 170, 90), 0.35);
    // Transom bar across each window at 0.2 m.
    Paint(sheet,
          Stroke(Project(kCamera, {kWall, 0.2, z}), Project(kCamera, {kWall, 0.2, z + 3.2}), 1),
          Rgb(90, 66, 60));
  }
  // A vending machine against the wall, lit from inside.
  const double front = kWall + 0.75;
  // The face toward the viewer at z 7.2 spans from the wall to front and is darker; the side
  // toward the platform spans z 7.2–8.2 in brighter red and carries the lit panel and its bluish
  // glow.
  Paint(sheet, FrontQuad(kCamera, kWall, front, kFloor, 0.25, 7.2), Rgb(132, 30, 40));
  Paint(sheet, SideQuad(kCamera, front, kFloor, 0.25, 7.2, 8.2), Rgb(196, 40, 48));
  Paint(sheet, SideQuad(kCamera, front, -0.6, 0.1, 7.3, 8.1), Rgb(236, 244, 255));
  AddGlow(sheet, Project(kCamera, {front, -0.2, 7.7}), 70, Rgb(160, 200, 255), 0.25);
}

void PaintPlatform(Sheet& sheet) {
  const Shape floor = {Project(kCamera, {kWall, kFloor, 3}), Project(kCamera, {kWall, kFloor, 60}),
                       Project(kCamera, {kEdge, kFloor, 60}), Project(kCamera, {kEdge, kFloor, 3})};
  const gfx::Region ground = AreaOf(sheet, floor);
  const std::array<Stop, 2> concrete = {{{300, Rgb(176, 132, 124)}, {480, Rgb(120, 92, 96)}}};
  PaintGradient(sheet, ground, concrete);
  Grain(sheet, ground, 0.08, 31);
  // The joint depth grows by 1.25 each step (4, 5, 6.25 … 37.25), giving eleven joints whose
  // screen gaps shrink more slowly than evenly spaced joints would.
  for (double z = 4; z < 40; z *= 1.25)  // joints between the paving slabs
    Paint(sheet,
          Stroke(Project(kCamera, {kWall, kFloor, z}), Project(kCamera, {kEdge, kFloor, z}), 0.6),
          Rgb(112, 84, 88));
  // A 30 cm yellow strip stopping 35 cm short of the edge, then a 10 cm white line right at the
  // edge.
  Paint(sheet, LevelQuad(kCamera, 0.55, 0.85, kFloor, 3, 60), Rgb(226, 180, 70));
  Paint(sheet, LevelQuad(kCamera, kEdge - 0.1, kEdge, kFloor, 3, 60), Rgb(236, 218, 200));
  AddGlow(sheet, {400, 420}, 260, 120, Rgb(255, 150, 80), 0.22);
}

void PaintCanopy(Sheet& sheet) {
  // Starting at the screen's top-left corner lets the fill cover everything above and left of the
  // canopy's near end; the near edge uses z 2.3 rather than the wall's 3.
  const Shape roof = {{0, 0},
                      Project(kCamera, {kEdge, kRoof, 2.3}),
                      Project(kCamera, {kEdge, kRoof, 60}),
                      Project(kCamera, {kWall, kRoof, 60}),
                      Project(kCamera, {kWall, kRoof, 3})};
  const gfx::Region area = AreaOf(sheet, roof);
  const std::array<Stop, 2> underside = {{{0, Rgb(58, 42, 60)}, {270, Rgb(104, 72, 86)}}};
  PaintGradient(sheet, area, underside);
  // Beams at z 3, 3.9, 5.07 … below 60, each 0.12 m thick scaled by focal/z.
  for (double z = 3; z < 60; z *= 1.3)  // roof beams
    Paint(sheet,
          Stroke(Project(kCamera, {kWall, kRoof, z}), Project(kCamera, {kEdge, kRoof, z}),
                 0.12 * kCamera.focal / z),
          Rgb(46, 34, 50));
  Paint(sheet,
        Stroke(Project(kCamera, {kEdge, kRoof, 2.3}), Project(kCamera, {kEdge, kRoof, 60}), 2.5),
        Rgb(40, 30, 44));
  for (const double z : {3.5, 6.5, 11.0, 18.0}) {  // lamps under the canopy
    // Lamp tubes hang 0.1 m under the roof at x -1.6; each is 1.2 m long scaled by focal/z and
    // 18/z + 1 px tall.
    const Vec lamp = Project(kCamera, {-1.6, kRoof - 0.1, z});
    const double length = 1.2 * kCamera.focal / z;
    Paint(sheet, Box(lamp.x - length / 2, lamp.y - 1, length, 18.0 / z + 1), Rgb(255, 250, 236));
    AddGlow(sheet, lamp, length * 1.4, length * 0.8, Rgb(255, 236, 200), 0.3);
  }
}

void PaintPillars(Sheet& sheet) {
  // Pillars are listed far to near so each nearer one paints over the farther; the strip from 0.62
  // to 0.7 is the face toward the tracks, lit by the sunset.
  for (const double z : {28.0, 17.0, 10.5, 6.0, 3.4}) {
    const Shape pillar = FrontQuad(kCamera, 0.45, 0.7, kFloor, kRoof, z);
    Paint(sheet, pillar, Rgb(84, 62, 80));
    const Shape lit = FrontQuad(kCamera, 0.62, 0.7, kFloor, kRoof, z);
    Paint(sheet, lit, Rgb(220, 140, 104));
  }
}

void PaintNameBoard(Sheet& sheet) {
  // Board corners projected at z 4.6: 1.8 m wide and 0.5 m tall.
  const Vec top_left = Project(kCamera, {-1.9, 0.95, 4.6}),
            bottom_right = Project(kCamera, {-0.1, 0.45, 4.6});
  const double w = bottom_right.x - top_left.x, h = bottom_right.y - top_left.y;
  // Two hanger rods 12 px inside each end, starting at the canopy's row for that depth.
  for (const double x : {top_left.x + 12, bottom_right.x - 12})
    Paint(sheet, Box(x, Project(kCamera, {0, kRoof, 4.6}).y, 1.2, top_left.y - 20),
          Rgb(40, 30, 40));
  PaintOutlined(sheet, Box(top_left.x, top_left.y, w, h), Rgb(240, 236, 226), Rgb(60, 50, 60), 1.5);
  // A blue band from 68% to 82% of the board's height; the two direction labels sit just below it
  // at 84%.
  Paint(sheet, Box(top_left.x, top_left.y + h * 0.68, w, h * 0.14), Rgb(40, 92, 150));
  LetterCentred(sheet, top_left.x + w / 2, top_left.y + 7, "ゆうなぎ",
                {.height = 24, .colour = Rgb(30, 30, 40), .bold = true});
  Letter(sheet, top_left.x + 6, top_left.y + h * 0.84, "← はまべ",
         {.height = 10, .colour = Rgb(40, 40, 50)});
  // The second label starts 56 px left of the board's right edge.
  Letter(sheet, bottom_right.x - 56, top_left.y + h * 0.84, "やまて →",
         {.height = 10, .colour = Rgb(40, 40, 50)});
  Blend(sheet, Box(top_left.x, top_left.y, w, h), Rgb(255, 160, 100), 0.12);
}

}  // namespace

gfx::Bitmap PaintStation() {
  // Back-to-front order: the canopy is painted after the overhead lines and wall so it cuts them
  // off at the top; the pillars and board come last as the nearest things.
  Sheet sheet = NewSheet(kScreenWidth, kScreenHeight, kBlack);
  PaintSkyAndTown(sheet);
  PaintTrackBed(sheet);
  PaintOverheadLines(sheet);
  PaintStationWall(sheet);
  PaintPlatform(sheet);
  PaintCanopy(sheet);
  PaintPillars(sheet);
  PaintNameBoard(sheet);
  Vignette(sheet, 0.35);
  return Finish(sheet);
}

}  // namespace demo
