// A shrine in the morning mist: a vermilion gate in front of the hall, stone lanterns beside
// the path, cedars on both sides, and the sun breaking through.
#include <array>
#include <cmath>

#include "backgrounds.h"
#include "colour.h"
#include "lettering.h"
#include "scenery.h"
#include "texture.h"

namespace demo {

namespace {

// Screen rows where the hall's stone base and the gate posts meet the ground; the gravel starts at
// kHallGround, and the gate's black footings end exactly at kGateGround.
constexpr double kHallGround = 300, kGateGround = 404;
constexpr uint32_t kVermilion = Rgb(204, 64, 40), kGateBlack = Rgb(40, 30, 32);

void PaintSkyAndHills(Sheet& sheet) {
  // Gradient stops are keyed by screen row, so the sky pales from blue at the top toward
  // near-white by row 260, where the mist band sits.
  const std::array<Stop, 2> sky = {{{0, Rgb(160, 196, 228)}, {260, Rgb(232, 236, 234)}}};
  PaintGradient(sheet, WholeSheet(sheet), sky);
  const std::array<Stop, 1> cloud = {{{0, Rgb(250, 250, 246)}}};
  Clouds(sheet, AreaOf(sheet, Box(0, 0, 640, 180)), 50, 3, 0.35, cloud, 0.7, 101);
  // Two ridges: the higher, paler one is painted first so the lower, greener one covers its foot;
  // each has its own seed, so their outlines differ.
  for (const auto& [base, height, colour, seed] :
       {std::tuple{214.0, 50.0, Rgb(166, 186, 196), 103u},
        std::tuple{246.0, 40.0, Rgb(126, 154, 148), 105u}}) {
    // The outline starts and ends at the bottom corners (0,480) and (640,480), so the filled shape
    // covers everything below the ridge line.
    Shape ridge = {{0, 480}};
    // Samples every 4 px give 161 crest points; subtracting lifts the crest above base, because
    // screen y grows downward.
    for (int x = 0; x <= 640; x += 4)
      ridge.push_back({static_cast<double>(x), base - height * Fractal(x / 150.0, 0.5, seed, 4)});
    ridge.push_back({640, 480});
    Paint(sheet, ridge, colour);
  }
  // Sixteen treetop clumps 44 px apart run from x = -10 to 650, overrunning both edges; Hash
  // shifts each one's row, and 110 + i gives each clump its own seed.
  for (int i = 0; i < 16; ++i)
    Foliage(sheet, {i * 44.0 - 10, 268 + 10 * Hash(i, 0, 107)}, 34, Rgb(70, 104, 84),
            Rgb(120, 150, 120), 110 + i);
}

void PaintRoof(Sheet& sheet) {
  // The ridge's two top corners come first, and the eave curve runs right to left from 484 to 156,
  // so the points trace one outline without crossing.
  Shape roof = {{244, 166}, {396, 166}};
  const std::vector<Vec> eaves = Curve({484, 220}, {320, 246}, {156, 220}, 32);
  roof.insert(roof.end(), eaves.begin(), eaves.end());
  const gfx::Region area = AreaOf(sheet, roof);
  const std::array<Stop, 2> tiles = {{{166, Rgb(64, 60, 66)}, {236, Rgb(96, 88, 92)}}};
  PaintGradient(sheet, area, tiles);
  // Rows where y mod 5 is below 1 (one row in five) are darkened 18%, drawing horizontal tile
  // courses across the gradient.
  ShadePixels(sheet, area, [](double, double y, uint32_t c) {
    return std::fmod(y, 5.0) < 1 ? Darker(c, 0.18) : c;
  });
  // A green lip traced along a curve 2 px wider at each end than the eave edge.
  Paint(sheet, TaperedStroke(Curve({486, 219}, {320, 246}, {154, 219}, 32), 4, 4),
        Rgb(96, 140, 124));
  // Ridge cap over rows 158–167, covering the roof's flat top at row 166.
  Paint(sheet, Box(238, 158, 164, 9), Rgb(50, 46, 52));
}

void PaintHall(Sheet& sheet) {
  // Stone base over rows 290–302, straddling kHallGround so the gravel painted later meets it
  // without a gap.
  Paint(sheet, Box(196, kHallGround - 10, 248, 12), Rgb(168, 164, 156));
  Paint(sheet, Box(214, 226, 212, 64), Rgb(104, 58, 44));
  for (int i = 0; i < 4; ++i) {  // lattice doors between the pillars
    // Doors start at 226, 276, 326 and 376 and are each 38 px wide, so each one fills a gap
    // between pillars; for example, the door at 226–264 sits between the pillars at 214–224 and
    // 264–274.
    const double x = 226 + i * 50;
    Paint(sheet, Box(x, 236, 38, 50), Rgb(150, 96, 62));
    for (double gx = x + 4; gx < x + 38; gx += 6)
      Paint(sheet, Box(gx, 236, 1.2, 50), Rgb(92, 54, 40));
    for (double gy = 240; gy < 286; gy += 6) Paint(sheet, Box(x, gy, 38, 1.2), Rgb(92, 54, 40));
  }
  // Pillars are painted after the doors, so their 10 px columns cover the doors' edges.
  for (const double x : {214.0, 264.0, 314.0, 364.0, 414.0})
    Paint(sheet, Box(x, 226, 10, 64), Rgb(130, 70, 48));
  // The roof comes after the pillars because its eaves dip to row 246, over the pillar tops at row
  // 226.
  PaintRoof(sheet);
  // The sacred rope with its paper streamers, and the offering box.
  const std::vector<Vec> rope = Curve({222, 240}, {320, 262}, {418, 240}, 24);
  Paint(sheet, TaperedStroke(rope, 5, 5), Rgb(214, 192, 128));
  // Streamers hang from four points picked along the rope's curve, so the curve must hold at least
  // 20 points; each streamer is an eight-point zigzag hanging 15 rows.
  for (const size_t i : {5u, 10u, 14u, 19u}) {
    const Vec top = rope[i];
    Paint(sheet,
          Shape{{top.x - 3, top.y},
                {top.x + 3, top.y},
                {top.x + 1, top.y + 7},
                {top.x + 5, top.y + 7},
                {top.x + 2, top.y + 15},
                {top.x - 2, top.y + 15},
                {top.x + 1, top.y + 8},
                {top.x - 3, top.y + 8}},
          Rgb(250, 250, 246));
  }
  // Offering box, then ten 2 px slots along its lid, from x 298 to 343.
  Paint(sheet, Box(294, 272, 52, 18), Rgb(86, 52, 40));
  for (double x = 298; x < 344; x += 5) Paint(sheet, Box(x, 273, 2, 4), Rgb(60, 36, 28));
}

void PaintMist(Sheet& sheet) {
  ShadePixels(sheet, AreaOf(sheet, Box(0, 170, 640, 190)), [](double x, double y, uint32_t c) {
    // A Gaussian band centred on row 270: full strength there, about 0.37 at rows 225 and 315, and
    // almost nothing at the box edges 170 and 360.
    const double band = std::exp(-std::pow((y - 270) / 45, 2));
    // The fractal breaks the band into patches; its x scale (90) is five times its y scale (18),
    // which stretches the wisps sideways.
    return Mix(c, Rgb(240, 244, 246), band * (0.25 + 0.4 * Fractal(x / 90, y / 18, 113, 4)));
  });
}

void PaintGround(Sheet& sheet) {
  const gfx::Region gravel = AreaOf(sheet, Box(0, kHallGround, 640, 480 - kHallGround));
  const std::array<Stop, 2> stones = {
      {{kHallGround, Rgb(206, 202, 190)}, {480, Rgb(172, 164, 150)}}};
  PaintGradient(sheet, gravel, stones);
  Grain(sheet, gravel, 0.12, 117);
  // The stone path, its slabs closer together as they recede.
  const auto edge = [](double t, double side) {
    // t runs from 0 at kHallGround to 1 at the bottom row, and side is -1 or 1; the half-width 24
    // + 116t² widens the path from 48 px at the hall to 280 px at the bottom, fastest near the
    // viewer.
    return Vec{320 + side * (24 + 116 * t * t), kHallGround + (480 - kHallGround) * t};
  };
  for (int i = 0; i < 14; ++i) {
    // Each slab covers 1/14 of the depth (about 12.9 rows) but starts 15% of that later, leaving a
    // strip of gravel before it.
    const double t0 = i / 14.0, t1 = (i + 1) / 14.0;
    const double gap = 0.15 / 14;
    const Shape slab = {edge(t0 + gap, -1), edge(t0 + gap, 1), edge(t1, 1), edge(t1, -1)};
    // Hash picks each slab's shade between the two greys.
    Paint(sheet, slab, Mix(Rgb(178, 172, 162), Rgb(150, 146, 140), Hash(i, 0, 119)));
  }
}

// Stacked from the ground up: footing, post, ledge, firebox with its dark window, hipped cap and
// round finial; every offset is in rows above ground.
void PaintStoneLantern(Sheet& sheet, double x, double ground) {
  const uint32_t stone = Rgb(150, 150, 146), shade = Rgb(118, 118, 116);
  Paint(sheet, Box(x - 22, ground - 14, 44, 14), shade);
  Paint(sheet, Box(x - 8, ground - 66, 16, 52), stone);
  Paint(sheet, Box(x - 20, ground - 76, 40, 10), shade);
  Paint(sheet, Box(x - 15, ground - 104, 30, 28), stone);
  Paint(sheet, Box(x - 7, ground - 98, 14, 16), Rgb(60, 56, 54));
  Paint(sheet,
        Shape{{x - 30, ground - 102},
              {x, ground - 122},
              {x + 30, ground - 102},
              {x + 24, ground - 98},
              {x - 24, ground - 98}},
        shade);
  Paint(sheet, Ellipse(x, ground - 126, 5, 6), stone);
  // A faint warm wash over the left 10 px, from the cap's peak down to the ground.
  Blend(sheet, Box(x - 22, ground - 122, 10, 122), Rgb(255, 250, 236), 0.12);
}

void PaintGate(Sheet& sheet) {
  // Two posts that taper from 16 px at row 108 to 22 px at kGateGround; the quad blended over each
  // post's right part darkens it 20%.
  for (const double x : {178.0, 462.0}) {
    Paint(sheet, Shape{{x - 8, 108}, {x + 8, 108}, {x + 11, kGateGround}, {x - 11, kGateGround}},
          kVermilion);
    Blend(sheet, Shape{{x + 2, 108}, {x + 8, 108}, {x + 11, kGateGround}, {x + 4, kGateGround}},
          kBlack, 0.2);
    Paint(sheet, Box(x - 13, kGateGround - 22, 26, 22), kGateBlack);
  }
  Paint(sheet, Box(150, 152, 340, 11), kVermilion);  // the lower beam
  // The short strut between the lower beam (top at row 152) and the top beam.
  Paint(sheet, Box(312, 110, 16, 42), kVermilion);
  // The top beam, its ends swept up, black above vermilion.
  Shape top = Curve({112, 84}, {320, 104}, {528, 84}, 32);
  // The upper curve runs left to right and this one runs back right to left, closing one outline
  // 12 rows thick; its ends sit 20 rows above its middle, which sweeps them up.
  const std::vector<Vec> under = Curve({524, 96}, {320, 116}, {116, 96}, 32);
  top.insert(top.end(), under.begin(), under.end());
  Paint(sheet, top, kGateBlack);
  Paint(sheet, Box(138, 104, 364, 10), kVermilion);
  Paint(sheet, Box(298, 116, 44, 40), kGateBlack);  // the name plaque
  Paint(sheet, Box(301, 119, 38, 34), Rgb(60, 44, 36));
  // The two characters are stacked 16 rows apart on the plaque.
  const Lettering gold{.height = 15, .colour = Rgb(232, 196, 110), .bold = true};
  LetterCentred(sheet, 320, 120, "朝", gold);
  LetterCentred(sheet, 320, 136, "霧", gold);
}

void PaintCedars(Sheet& sheet) {
  for (const auto& [x, width] : {std::pair{26.0, 26.0}, std::pair{92.0, 18.0},
                                 std::pair{560.0, 20.0}, std::pair{620.0, 30.0}}) {
    // Wider trunks reach lower rows and so read nearer: width 26 gives ground 408, width 18 gives
    // 384.
    const double ground = 330 + width * 3;
    Paint(sheet,
          Shape{{x - width * 0.35, 0},
                {x + width * 0.35, 0},
                {x + width / 2, ground},
                {x - width / 2, ground}},
          Rgb(104, 66, 50));
    // The trunk tapers from 0.7·width at the top to full width at the ground; this quad darkens
    // its right part 25%.
    Blend(sheet,
          Shape{{x + width * 0.05, 0},
                {x + width * 0.35, 0},
                {x + width / 2, ground},
                {x + width * 0.1, ground}},
          kBlack, 0.25);
    // Clumps alternate 20 px either side of the trunk every 40 rows and shrink by 3 each; the seed
    // 130 + i + x differs for every clump of every tree.
    for (int i = 0; i < 5; ++i)
      Foliage(sheet, {x + (i % 2 ? 20 : -20), 20.0 + i * 40}, 44 - i * 3, Rgb(30, 56, 40),
              Rgb(84, 120, 76), static_cast<uint32_t>(130 + i + x));
  }
}

void PaintSunRays(Sheet& sheet) {
  for (int i = 0; i < 5; ++i) {
    // Each ray is a thin triangle from (600,-40) to a 40 px base on the bottom row; base centres
    // step from x 530 to 250 as spread grows.
    const double spread = 60 + i * 70;
    Blend(sheet, Shape{{600, -40}, {600 - spread - 30, 480}, {600 - spread + 10, 480}},
          Rgb(255, 250, 230), 0.08);
  }
  AddGlow(sheet, {560, 30}, 260, Rgb(255, 244, 220), 0.35);
}

}  // namespace

gfx::Bitmap PaintShrine() {
  // Back-to-front order: the mist comes after the hall but before the gravel, lanterns, gate and
  // cedars, so it veils only the distance; the rays and vignette go over everything.
  Sheet sheet = NewSheet(kScreenWidth, kScreenHeight, kBlack);
  PaintSkyAndHills(sheet);
  PaintHall(sheet);
  PaintMist(sheet);
  PaintGround(sheet);
  PaintStoneLantern(sheet, 130, 396);
  PaintStoneLantern(sheet, 510, 396);
  PaintGate(sheet);
  PaintCedars(sheet);
  PaintSunRays(sheet);
  Vignette(sheet, 0.2);
  return Finish(sheet);
}

}  // namespace demo
