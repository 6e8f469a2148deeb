#pragma once
// A pinhole camera for the scenes drawn in depth: room and street coordinates in metres
// (x right, y up, z away from the viewer) projected onto the picture.
#include <initializer_list>

#include "shapes.h"

namespace demo {

struct Vec3 {
  double x = 0, y = 0, z = 0;
};

struct Camera {
  double cx = 320, cy = 240;  // where the line of sight meets the picture
  double focal = 400;         // picture pixels per metre at a depth of one metre
};

inline Vec Project(const Camera& camera, Vec3 p) {
  return {camera.cx + camera.focal * p.x / p.z, camera.cy - camera.focal * p.y / p.z};
}

inline Shape ProjectShape(const Camera& camera, std::initializer_list<Vec3> corners) {
  Shape shape;
  for (const Vec3& p : corners) shape.push_back(Project(camera, p));
  return shape;
}

// Rectangles lying in the scene's three planes: level (a floor or ceiling at height y), side
// (a wall at x) and front (facing the viewer at depth z).
inline Shape LevelQuad(const Camera& camera, double x0, double x1, double y, double z0, double z1) {
  return ProjectShape(camera, {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}});
}
inline Shape SideQuad(const Camera& camera, double x, double y0, double y1, double z0, double z1) {
  return ProjectShape(camera, {{x, y1, z0}, {x, y1, z1}, {x, y0, z1}, {x, y0, z0}});
}
inline Shape FrontQuad(const Camera& camera, double x0, double x1, double y0, double y1, double z) {
  return ProjectShape(camera, {{x0, y1, z}, {x1, y1, z}, {x1, y0, z}, {x0, y0, z}});
}

}  // namespace demo
