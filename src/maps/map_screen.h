#pragma once
// The map as the scene shows it: the frame picture and the full redraw into the scene buffers,
// and the hooks through which the screen statements reach the map.
namespace maps {

// Draws the map at (MapScrollX, MapScrollY) into SceneBase, rebuilds the map's plates and copies
// SceneBase to SceneView with the plates on it. Shows nothing on the window.
void FullRedraw();
// "WAKU_1" from DATA\ into SceneBase, then the full redraw. False after a script error.
bool ShowMap();
// Installs the hooks of the screen statements.
void InstallMapPresentation();

}  // namespace maps
