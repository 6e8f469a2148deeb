#pragma once
// The wait of a message page for the reader: a click or key, the message window's skip and
// system buttons, a voice replay request, the hide mode, or held skip.

namespace scene {

// With `marker`, the page marker blinks at (marker_x, marker_y) of the window.
void WaitForReader(bool marker, int marker_x, int marker_y);

}  // namespace scene
