// A classroom in the afternoon: the sun comes in through the windows on the left and lies on
// the floor between the rows of desks; the blackboard still carries the day's notes.
#include <array>

#include "backgrounds.h"
#include "colour.h"
#include "lettering.h"
#include "camera.h"
#include "scenery.h"
#include "texture.h"

namespace demo {

namespace {

// A single camera is shared by every projection in this file, so all the room's parts line up with
// one another.
constexpr Camera kCamera{405, 200, 480};
// The room is a box: x runs from left to right, y from floor to ceiling, and z from the nearest
// visible depth to the blackboard wall.
constexpr double kLeft = -4, kRight = 3.6, kFloor = -1.4, kCeiling = 1.6, kFront = 8, kNear = 0.8;
// The window openings in the left wall run from sill height up to lintel height.
constexpr double kSillY = -0.3, kLintelY = 1.25;
// Consecutive pairs of these depths bound the three window bays, each inset by 0.15 from its pair.
// That gives openings at 1.35 to 3.25, 3.55 to 5.45 and 5.75 to 7.65, with wall left between them.
constexpr std::array<double, 4> kWindowBays = {1.2, 3.4, 5.6, 7.8};
constexpr uint32_t kSteel = Rgb(120, 118, 122);

// What the windows look out on: sky, a cloud or two and the tops of the trees in the yard.
Sheet PaintOutside() {
  // The view is painted at full screen size and in screen coordinates, so all three bays show
  // parts of one continuous picture.
  Sheet view = NewSheet(kScreenWidth, kScreenHeight, kBlack);
  const std::array<Stop, 2> sky = {{{0, Rgb(120, 170, 226)}, {300, Rgb(214, 232, 244)}}};
  PaintGradient(view, WholeSheet(view), sky);
  const std::array<Stop, 1> cloud = {{{0, Rgb(255, 252, 244)}}};
  Clouds(view, WholeSheet(view), 40, 2.5, 0.4, cloud, 0.8, 41);
  // Nine clumps of trees march along the view: x runs from 10 to 234 in steps of 28, y cycles
  // through 300, 286 and 272, and each clump gets its own seed, 50 + i.
  for (int i = 0; i < 9; ++i)
    Foliage(view, {10.0 + i * 28, 300.0 - (i % 3) * 14}, 40, Rgb(52, 96, 48), Rgb(150, 196, 92),
            50 + i);
  AddGlow(view, {60, 60}, 260, Rgb(255, 240, 200), 0.4);
  return view;
}

void PaintRoom(Sheet& sheet) {
  const std::array<Stop, 2> ceiling = {{{0, Rgb(214, 210, 196)}, {140, Rgb(236, 232, 218)}}};
  PaintGradient(sheet, AreaOf(sheet, LevelQuad(kCamera, kLeft, kRight, kCeiling, kNear, kFront)),
                ceiling);
  const std::array<Stop, 2> wall = {{{100, Rgb(240, 230, 204)}, {300, Rgb(226, 214, 186)}}};
  PaintGradient(sheet, AreaOf(sheet, FrontQuad(kCamera, kLeft, kRight, kFloor, kCeiling, kFront)),
                wall);
  // The lower band of the walls, up to y -0.55, is painted over the plain wall colour; the side
  // walls below repeat this.
  Paint(sheet, FrontQuad(kCamera, kLeft, kRight, kFloor, -0.55, kFront), Rgb(150, 108, 74));
  Paint(sheet, SideQuad(kCamera, kRight, kFloor, kCeiling, kNear, kFront), Rgb(214, 202, 176));
  Paint(sheet, SideQuad(kCamera, kRight, kFloor, -0.55, kNear, kFront), Rgb(132, 94, 64));
  Paint(sheet, SideQuad(kCamera, kLeft, kFloor, kCeiling, kNear, kFront), Rgb(206, 194, 170));
  Paint(sheet, SideQuad(kCamera, kLeft, kFloor, kSillY, kNear, kFront), Rgb(176, 164, 142));
  // The floor: boards running toward the blackboard.
  const gfx::Region floor = AreaOf(sheet, LevelQuad(kCamera, kLeft, kRight, kFloor, kNear, kFront));
  const std::array<Stop, 2> boards = {{{270, Rgb(176, 126, 82)}, {480, Rgb(146, 100, 66)}}};
  // The floor is painted after the walls, so its shape overlays their lower edges wherever the two
  // overlap.
  PaintGradient(sheet, floor, boards);
  Grain(sheet, floor, 0.05, 61);
  // Board joints run every 0.28 from the left wall, about 28 lines in all. Each is projected from
  // the nearest depth to the blackboard wall, so the lines converge toward the back.
  for (double x = kLeft; x < kRight; x += 0.28)
    Paint(sheet,
          Stroke(Project(kCamera, {x, kFloor, kNear}), Project(kCamera, {x, kFloor, kFront}), 0.7),
          Rgb(128, 88, 58));
  // Each depth gets two light panels, one on either side of the room's centre.
  for (const double z : {2.5, 4.5, 6.5}) {  // ceiling lights, switched off by day
    Paint(sheet, LevelQuad(kCamera, -2.2, -0.8, kCeiling - 0.01, z, z + 0.18), Rgb(250, 250, 246));
    Paint(sheet, LevelQuad(kCamera, 0.6, 2.0, kCeiling - 0.01, z, z + 0.18), Rgb(250, 250, 246));
  }
}

void PaintWindows(Sheet& sheet) {
  const Sheet outside = PaintOutside();
  // Four edges make three bays, so the loop stops one short of the end of the array.
  for (size_t i = 0; i + 1 < kWindowBays.size(); ++i) {
    const double z0 = kWindowBays[i] + 0.15, z1 = kWindowBays[i + 1] - 0.15;
    CopyThrough(sheet, outside, AreaOf(sheet, SideQuad(kCamera, kLeft, kSillY, kLintelY, z0, z1)));
    // The frame width is a fixed world size divided by the depth, so nearer frames are drawn
    // thicker. The bar at z 1.35 is about 2.4 times as wide as the one at z 3.25.
    for (const double z : {z0, (z0 + z1) / 2, z1})  // window frames
      Paint(sheet,
            Stroke(Project(kCamera, {kLeft, kLintelY, z}), Project(kCamera, {kLeft, kSillY, z}),
                   0.06 * kCamera.focal / z),
            Rgb(196, 198, 200));
    // A horizontal transom across the whole bay, at height 0.45.
    Paint(sheet,
          Stroke(Project(kCamera, {kLeft, 0.45, z0}), Project(kCamera, {kLeft, 0.45, z1}), 1.5),
          Rgb(196, 198, 200));
    // A curtain gathered at the bay's front edge.
    const Shape curtain =
        SideQuad(kCamera, kLeft + 0.05, kSillY - 0.2, kLintelY + 0.1, z0 - 0.3, z0 + 0.05);
    // The curtain reaches 0.3 in front of the opening and 0.05 into it, so it covers the opening's
    // front edge; a darker strip is blended in as a fold.
    Paint(sheet, curtain, Rgb(236, 226, 200));
    Blend(sheet,
          SideQuad(kCamera, kLeft + 0.05, kSillY - 0.2, kLintelY + 0.1, z0 - 0.18, z0 - 0.08),
          Rgb(180, 160, 130), 0.5);
  }
  // A sill ledge runs along the whole left wall, under all the bays.
  Paint(sheet, SideQuad(kCamera, kLeft + 0.02, kSillY - 0.06, kSillY, kNear, kFront),
        Rgb(150, 140, 124));
}

// The sun through each bay, cast on the floor along the light's direction.
void PaintSunlight(Sheet& sheet) {
  // This is the direction the sunlight travels: into the room (+x), downward (−y) and slightly
  // toward the back (+z).
  const Vec3 light{1.0, -0.62, 0.3};
  const gfx::Region floor = AreaOf(sheet, LevelQuad(kCamera, kLeft, kRight, kFloor, kNear, kFront));
  for (size_t i = 0; i + 1 < kWindowBays.size(); ++i) {
    Shape patch;
    const double z0 = kWindowBays[i] + 0.15, z1 = kWindowBays[i + 1] - 0.15;
    for (const auto& [y, z] : std::array<std::pair<double, double>, 4>{
             {{kLintelY, z0}, {kLintelY, z1}, {kSillY, z1}, {kSillY, z0}}}) {
      // Each corner of the bay is followed along the light until it reaches the floor. For the
      // lintel, t = (1.25 + 1.4) / 0.62 ≈ 4.27, which lands at x ≈ 0.27. For the sill, t ≈ 1.77,
      // which lands at x ≈ −2.23. Each corner also shifts back in z by 0.3·t.
      const double t = (y - kFloor) / -light.y;
      patch.push_back(Project(kCamera, {kLeft + light.x * t, kFloor, z + light.z * t}));
    }
    // Clipping the patch to the floor keeps any part that projects past the walls from being lit.
    Blend(sheet, gfx::Intersection(floor, AreaOf(sheet, patch)), Rgb(255, 226, 160), 0.35);
  }
  // A soft glow near the front bay brightens the air beside the windows.
  AddGlow(sheet, Project(kCamera, {kLeft, 0.4, 2.5}), 300, 240, Rgb(255, 230, 180), 0.25);
}

void PaintBlackboard(Sheet& sheet) {
  // The board sits slightly in front of the back wall, and its chalk tray slightly in front of the
  // board.
  const double z = kFront - 0.02;
  Paint(sheet, FrontQuad(kCamera, -2.7, 2.7, -0.3, 1.1, z), Rgb(150, 120, 84));
  const Shape board = FrontQuad(kCamera, -2.6, 2.6, -0.22, 1.02, z);
  const gfx::Region area = AreaOf(sheet, board);
  Paint(sheet, area, Rgb(44, 84, 64));
  // The chalk weight is the fractal value times 0.16. Dividing x by 30 but y only by 8 stretches
  // the pattern sideways, like wiping strokes.
  ShadePixels(sheet, area, [](double x, double y, uint32_t c) {  // wiped chalk dust
    return Mix(c, Rgb(200, 210, 200), Fractal(x / 30, y / 8, 71, 4) * 0.16);
  });
  Paint(sheet, FrontQuad(kCamera, -2.6, 2.6, -0.3, -0.24, z - 0.02), Rgb(120, 96, 70));
  // The lines of writing are placed by pixel offsets from this one projected point rather than by
  // their own projections.
  const Vec at = Project(kCamera, {-2.45, 0.92, z});
  const Lettering chalk{.height = 12, .colour = Rgb(236, 240, 232), .bold = true};
  Letter(sheet, at.x, at.y, "六月十四日（金）", chalk);
  Letter(sheet, at.x + 4, at.y + 20, "・文化祭の係を決める", chalk);
  Letter(sheet, at.x + 4, at.y + 36, "・プリント提出は月曜まで", chalk);
  const Vec right = Project(kCamera, {1.6, 0.92, z});
  const Lettering yellow{.height = 12, .colour = Rgb(240, 226, 120), .bold = true};
  Letter(sheet, right.x, right.y, "日直", yellow);
  Letter(sheet, right.x + 4, right.y + 18, "灯里", chalk);
  Letter(sheet, right.x + 4, right.y + 34, "海斗", chalk);
  // The clock above the board.
  const Vec clock = Project(kCamera, {0, 1.32, z});
  // The two clock hands are strokes from the centre to fixed pixel offsets.
  PaintOutlined(sheet, Ellipse(clock.x, clock.y, 12, 12), Rgb(250, 250, 246), Rgb(70, 70, 76), 1.5);
  Paint(sheet, Stroke(clock, {clock.x + 6, clock.y + 3}, 1.5), Rgb(40, 40, 44));
  Paint(sheet, Stroke(clock, {clock.x - 1, clock.y - 9}, 1), Rgb(40, 40, 44));
}

void PaintLectern(Sheet& sheet) {
  Paint(sheet, LevelQuad(kCamera, -0.6, 0.6, -0.45, 6.9, 7.4), Rgb(190, 150, 104));
  Paint(sheet, FrontQuad(kCamera, -0.6, 0.6, kFloor, -0.45, 6.9), Rgb(150, 110, 74));
}

// One desk with its chair in front (on the viewer's side), seen from behind the pupil's seat.
void PaintDesk(Sheet& sheet, double x, double z) {
  // The desk's back edge is z0, its front edge is z1 (0.45 nearer the blackboard wall), and its
  // top is 0.72 above the floor.
  const double x0 = x - 0.32, x1 = x + 0.32, top = kFloor + 0.72, z0 = z, z1 = z + 0.45;
  // The parts are drawn from far to near: the legs at z1 first, then the shelf, the nearer legs,
  // the top and its edge, so nearer parts cover farther ones.
  for (const double lx : {x0 + 0.03, x1 - 0.03})
    Paint(sheet,
          Stroke(Project(kCamera, {lx, top, z1 - 0.03}), Project(kCamera, {lx, kFloor, z1 - 0.03}),
                 0.03 * kCamera.focal / z),
          kSteel);
  Paint(sheet, FrontQuad(kCamera, x0 + 0.02, x1 - 0.02, top - 0.2, top - 0.03, z0 + 0.04),
        Rgb(70, 70, 76));
  for (const double lx : {x0 + 0.03, x1 - 0.03})
    Paint(sheet,
          Stroke(Project(kCamera, {lx, top, z0 + 0.03}), Project(kCamera, {lx, kFloor, z0 + 0.03}),
                 0.035 * kCamera.focal / z),
          kSteel);
  Paint(sheet, LevelQuad(kCamera, x0, x1, top, z0, z1), Rgb(214, 176, 124));
  Paint(sheet, FrontQuad(kCamera, x0, x1, top - 0.03, top, z0), Rgb(160, 124, 84));
  // The chair: seat, legs and back.
  const double c0 = x - 0.2, c1 = x + 0.2, seat = kFloor + 0.42, back = z0 - 0.42;
  // The chair stands on the viewer's side of the desk: its back is at z0 − 0.42, and its seat runs
  // from there to just short of the desk.
  Paint(sheet, LevelQuad(kCamera, c0, c1, seat, back, z0 - 0.05), Rgb(190, 150, 104));
  for (const double lx : {c0 + 0.02, c1 - 0.02})
    Paint(sheet,
          Stroke(Project(kCamera, {lx, seat + 0.42, back}), Project(kCamera, {lx, kFloor, back}),
                 0.03 * kCamera.focal / back),
          kSteel);
  Paint(sheet, FrontQuad(kCamera, c0, c1, seat + 0.2, seat + 0.38, back), Rgb(176, 136, 94));
  Blend(sheet, FrontQuad(kCamera, c0, c1, seat + 0.18, seat + 0.22, back), kBlack, 0.2);
}

void PaintDesks(Sheet& sheet) {
  // The rows run from the farthest (z 6.0) to the nearest (z 2.1), so each nearer row covers the
  // one behind it. That gives five desks in each of four rows.
  for (const double z : {6.0, 4.7, 3.4, 2.1})
    for (const double x : {-3.0, -1.6, -0.2, 1.2, 2.6}) PaintDesk(sheet, x, z);
}

}  // namespace

gfx::Bitmap PaintClassroom() {
  Sheet sheet = NewSheet(kScreenWidth, kScreenHeight, kBlack);
  // The order matters, because each step paints over the last.
  PaintRoom(sheet);
  PaintWindows(sheet);
  PaintBlackboard(sheet);
  // Sunlight comes after the board but before the lectern and desks, so the light patches lie
  // under the furniture.
  PaintSunlight(sheet);
  PaintLectern(sheet);
  PaintDesks(sheet);
  // A 6% warm tint is laid over the whole finished picture, before the vignette is applied.
  Blend(sheet, WholeSheet(sheet), Rgb(255, 200, 140), 0.06);
  Vignette(sheet, 0.25);
  return Finish(sheet);
}

}  // namespace demo
