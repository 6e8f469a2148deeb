// The `sleep` statement: what ends a wait for a time or for an input in each mode, the look at
// the scene without the message window that a cancel input gives, and its parameter errors.
#include <string>

#include "gfx/canvas.h"
#include "gfx/copies.h"
#include "gfx/fills.h"
#include "scene/state.h"
#include "support/engine_fixture.h"

namespace scenetest {
namespace {

using SleepTest = EngineTest;

TEST_F(SleepTest, WhatEndsTheWait) {
  struct Case {
    const char* line;
    const char* input;
    uint32_t ends_at;
  };
  const Case cases[] = {
      {"sleep 1000\n", "", 1000},
      {"sleep 1000\n", "300 click 10 10\n", 300},
      {"sleep 1000\n", "300 down CONTROL\n", 300},       // held skip
      {"sleep 1000, 1\n", "300 down CONTROL\n", 1000},   // only a decide input
      {"sleep 1000, 1\n", "300 key RETURN\n", 300},
      {"sleep 1000, 0\n", "300 click 10 10\n", 1000},    // cannot be cut short
      {"sleep 0\n", "700 click 10 10\n", 700},
      {"sleep 0, 3\n", "700 click 10 10\n", 700},        // no looping video to let finish
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line + std::string(c.input));
    Start(c.input);
    RunLines(c.line);
    EXPECT_EQ(tip::state.TipError, 0);
    EXPECT_EQ(Now(), c.ends_at);
  }
}

// A right click during `sleep 0` shows the scene's base picture until the next input; the wait
// goes on until a click after that. With peek 1 the right click does nothing.
TEST_F(SleepTest, ACancelInputShowsTheSceneUntilTheNextInput) {
  constexpr uint32_t kBase = 0x0000FF, kView = 0x00FF00;
  for (const char* line : {"sleep 0\n", "sleep 0, 2, 1\n"}) {
    SCOPED_TRACE(line);
    Start("200 click right 10 10\n400 click 10 10\n600 click 10 10\n", {100, 300, 500});
    gfx::FillBitmap(scene::state.SceneBase, kBase);
    gfx::FillBitmap(scene::state.SceneView, kView);
    scene::state.ShownPicture = scene::state.SceneView;
    gfx::PutBitmap(scene::state.SceneView, &scene::state.WindowCanvas->canvas(), 0, 0, gfx::SRCCOPY);
    RunLines(line);
    const bool peeks = std::string(line) == "sleep 0\n";
    EXPECT_EQ(Now(), peeks ? 600u : 400u);
    EXPECT_EQ(Captured(100).pixel(5, 5), kView);
    EXPECT_EQ(Captured(300).pixel(5, 5), peeks ? kBase : kView);
    EXPECT_EQ(scene::state.ShownPicture, scene::state.SceneView);
  }
}

TEST_F(SleepTest, ParameterErrors) {
  struct Case {
    const char* line;
    int error;
  };
  for (const Case& c : {Case{"sleep 0, 0\n", 14}, Case{"sleep -4\n", 23}, Case{"sleep 10, 4\n", 23},
                        Case{"sleep 0, 1, 2\n", 23}, Case{"sleep\n", 12}}) {
    SCOPED_TRACE(c.line);
    Start();
    RunLines(c.line);
    EXPECT_EQ(tip::state.TipError, c.error);
    EXPECT_EQ(Now(), 0u);
    tip::state.TipError = 0;
  }
}

}  // namespace
}  // namespace scenetest
