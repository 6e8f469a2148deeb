// The save, load and back-to-title commands as the keys and the game menu reach them, with
// their enable rules.
#include <gtest/gtest.h>

#include "game/save_load.h"
#include "game/state.h"
#include "gfx/fills.h"
#include "host/text_encoding.h"
#include "support/engine_fixture.h"
#include "tip/state.h"

namespace scenetest {
namespace {

class CommandsTest : public EngineTest {
 protected:
  // A page that waits for a click, drawn over a white scene.
  void PlayPage(std::string_view input, std::vector<uint32_t> capture_at) {
    gfx::Bitmap white(640, 480, gfx::PixelFormat::Rgb24);
    gfx::FillBitmap(&white, 0xFFFFFF);
    PutPicture("GRPH", "WHITE", white);
    PutScript("MAIN", "#main\ncg_frame , , , , 0, 0, 100, 400\ncg_back WHITE, 0\ndraw\n一\nwrite 0, 2\nprint 1\nend\n");
    Start(input, std::move(capture_at));
    Play();
  }
};

TEST_F(CommandsTest, F6OpensTheLoadScreenAndF5NeedsAStandingPlayer) {
  PlayPage("100 key F6\n"       // the load screen over the darkened scene
           "300 key ESCAPE\n"   // back to the page
           "500 key F5\n"       // saving is allowed only on a map: nothing
           "700 click 10 10\n",
           {200, 400, 600});
  EXPECT_EQ(Printed(), std::vector<std::string>{"1"});
  EXPECT_EQ(Captured(200).pixel(5, 5), 0x535353u);  // white darkened to 33 %
  EXPECT_EQ(Captured(400).pixel(5, 5), 0xFFFFFFu);
  EXPECT_EQ(Captured(600).pixel(5, 5), 0xFFFFFFu);
  EXPECT_EQ(game::state.save_load.LastSlotChosen, 0);
}

TEST_F(CommandsTest, TheGameMenusItemsFollowTheirEnableRules) {
  PlayPage("100 menu MGsave\n"   // disabled: no map
           "200 menu MGtitl\n",  // asks, and the answer is yes
           {150});
  EXPECT_EQ(Captured(150).pixel(5, 5), 0xFFFFFFu);
  EXPECT_TRUE(Printed().empty());
  EXPECT_EQ(port().boxes, std::vector<std::string>{host::Utf8ToSjis("タイトルへ戻りますか？")});
  EXPECT_EQ(tip::state.NextGameMode, 9);
}

}  // namespace
}  // namespace scenetest
