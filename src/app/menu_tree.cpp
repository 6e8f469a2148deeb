/*
 * Builds the starting menu bar in the host's menu bar list from small value helpers. Item makes a
 * captioned entry, Separator a divider, WithShortcut attaches a key and Menu hangs children under
 * a parent. Pair and OnOff build two-item radio sub-menus. Each helper takes and returns a
 * MenuItem by value, so the whole tree is written as nested expressions and pushed in after the
 * bar is cleared.
 */
#include "app/menu_tree.h"

#include <utility>

#include "host/keyboard.h"
#include "host/menu.h"
#include "host/text_encoding.h"

namespace app {

namespace {
using host::MenuItem;

MenuItem Item(const char* name, const char* caption_utf8, bool enabled = true) {
  MenuItem item;
  item.name = name;
  // Captions are stored in Shift-JIS, so the UTF-8 source literals are converted here.
  item.caption = host::Utf8ToSjis(caption_utf8);
  item.enabled = enabled;
  return item;
}

MenuItem Separator(const char* name) {
  MenuItem item;
  item.name = name;
  item.caption = "-";
  item.separator = true;
  return item;
}

MenuItem WithShortcut(MenuItem item, const char* text, int key) {
  item.shortcut = text;
  item.shortcut_key = key;
  return item;
}

MenuItem Menu(MenuItem parent, std::vector<MenuItem> children) {
  parent.children = std::move(children);
  return parent;
}

// A sub-menu of two radio items, ON and OFF (or window and full screen).
MenuItem Pair(const char* name, const char* caption, bool enabled, const char* first,
              const char* first_caption, const char* second, const char* second_caption) {
  MenuItem a = Item(first, first_caption), b = Item(second, second_caption);
  // Both children become radio items; nothing here checks either of them.
  a.radio = b.radio = true;
  return Menu(Item(name, caption, enabled), {a, b});
}

MenuItem OnOff(const char* name, const char* caption, bool enabled, const char* on, const char* off) {
  // Only the sub-menu itself takes `enabled`; its two choices are built through Item's default and
  // so start enabled.
  return Pair(name, caption, enabled, on, "ＯＮ", off, "ＯＦＦ");
}
}  // namespace

void BuildMenuBar() {
  std::vector<MenuItem>& bar = host::MenuBar();
  // Clearing first makes a second call replace the menus instead of appending another set.
  bar.clear();
  // Save, load and return-to-title start disabled, and only exit starts enabled.
  bar.push_back(Menu(Item("MenuGame", "ゲーム(&G)"),
                     {WithShortcut(Item("MGsave", "セーブ", false), "F5", host::vk::F5),
                      WithShortcut(Item("MGload", "ロード", false), "F6", host::vk::F6),
                      Separator("MGd001"), Item("MGtitl", "タイトルへ戻る", false),
                      Separator("MGd002"), Item("MGexit", "終了")}));
  // The display-mode, pad and date/place sub-menus start enabled, while the three sound sub-menus
  // start disabled.
  bar.push_back(Menu(Item("MenuSett", " 設定(&S) "),
                     {Pair("MSmode", "画面モード", true, "MSMwin", "ウィンドウ", "MSMful", "フルスクリーン"),
                      OnOff("MSmove", "移動カーソル", true, "MSConn", "MSCoff"),
                      OnOff("MSinfo", "日付・場所表示", true, "MSIonn", "MSIoff"),
                      Separator("MSd001"),
                      OnOff("MSvoic", "音声", false, "MSVonn", "MSVoff"),
                      OnOff("MSefct", "効果音", false, "MSEonn", "MSEoff"),
                      OnOff("MSmusi", "ＢＧＭ", false, "MSSonn", "MSSoff"),
                      Separator("MSd002"), Item("MSvolm", "音量調整")}));
  bar.push_back(Menu(Item("MenuHelp", "ヘルプ(&H)"),
                     {Item("MHinfo", "追加情報その他"), Separator("MHd001"),
                      Item("MHabou", "バージョン情報")}));
}

}  // namespace app
