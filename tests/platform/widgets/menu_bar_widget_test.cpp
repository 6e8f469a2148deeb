// The drawn menu bar's behaviour without a window: which menu drops down and which item is
// chosen for given clicks and keys, over the engine's own menu tree.
#include <gtest/gtest.h>

#include "app/menu_tree.h"
#include "gfx/startup.h"
#include "host/keyboard.h"
#include "host/menu.h"
#include "platform/widgets/menu_bar_widget.h"

namespace {

using platform::widgets::MenuAction;
using platform::widgets::MenuBarWidget;
namespace vk = host::vk;

class MenuBarWidgetTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(gfx::Startup(error)) << error;
    app::BuildMenuBar();
  }
  void TearDown() override {
    host::ClearMenuBar();
    gfx::Shutdown();
  }
  // The keys in turn; answers the item chosen, if any.
  std::string Keys(std::initializer_list<int> keys) {
    std::string chosen;
    for (int key : keys) {
      MenuAction action = menu_.Key(key);
      if (!action.chosen.empty()) chosen = action.chosen;
    }
    return chosen;
  }
  MenuBarWidget menu_;
};

TEST_F(MenuBarWidgetTest, KeyboardSkipsSeparatorsWrapsAndChoosesOnlyEnabledItems) {
  EXPECT_EQ(menu_.OpenByAccelerator('S').dropped, "MenuSett");
  EXPECT_EQ(Keys({vk::Down, vk::Down, vk::Down, vk::Return}), "");  // 音声: disabled
  EXPECT_TRUE(menu_.Open());
  EXPECT_EQ(Keys({vk::Up, vk::Up, vk::Up, vk::Up, vk::Return}), "MSvolm");  // up past the top wraps
  EXPECT_FALSE(menu_.Active());
  menu_.OpenByAccelerator('S');
  EXPECT_EQ(Keys({vk::Right, vk::Down, vk::Return}), "MSMful");  // into the sub-menu
  menu_.ToggleKeyboardMode();  // Alt: the bar, "ゲーム" lit
  EXPECT_EQ(menu_.Key(vk::Right).dropped, "");
  EXPECT_EQ(menu_.Key(vk::Down).dropped, "MenuSett");
  EXPECT_EQ(menu_.Key(vk::Right).dropped, "");          // 画面モード's sub-menu
  EXPECT_EQ(menu_.Key(vk::Right).dropped, "MenuHelp");  // from a sub-menu: the next menu
  EXPECT_EQ(Keys({vk::Escape, vk::Escape}), "");        // the drop-down, then the bar
  EXPECT_FALSE(menu_.Active());
}

TEST_F(MenuBarWidgetTest, ClicksDropMenusAndChooseRowsAndAClickOutsideClosesQuietly) {
  EXPECT_EQ(menu_.MouseDown(80, 10, true).dropped, "MenuSett");
  EXPECT_TRUE(menu_.MouseUp(80, 10, true).chosen.empty());
  EXPECT_TRUE(menu_.Open());
  menu_.MouseMove(100, 30, true);  // 画面モード: its sub-menu opens beside
  EXPECT_TRUE(menu_.Covers(210, 30, true));
  menu_.MouseMove(210, 30, true);
  EXPECT_EQ(menu_.MouseUp(210, 30, true).chosen, "MSMwin");
  EXPECT_EQ(menu_.MouseDown(20, 10, true).dropped, "MenuGame");
  EXPECT_TRUE(menu_.MouseUp(20, 10, true).taken);
  EXPECT_TRUE(menu_.MouseUp(30, 30, true).chosen.empty());  // セーブ is disabled at first
  EXPECT_TRUE(menu_.MouseDown(400, 300, true).taken);  // outside: closes, and its release is
  EXPECT_TRUE(menu_.MouseUp(400, 300, true).taken);    // the menu's too
  EXPECT_FALSE(menu_.Active());
  EXPECT_FALSE(menu_.MouseDown(400, 300, true).taken);  // the game's click again
  EXPECT_FALSE(menu_.MouseDown(80, 10, false).taken);   // a hidden bar takes nothing
}

}  // namespace
