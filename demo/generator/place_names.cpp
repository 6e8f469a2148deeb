// DATA\PLACES.TXT: the place names of the date and place plates in Shift-JIS, one a line, in
// the order of the place tables: the 54 background places (bg001 ... bg045, bg049 ... bg053,
// bg055 ... bg058), then the 15 map places. BG001 to BG004 are the demo's backgrounds.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "host/text_encoding.h"
#include "makers.h"

namespace demo {

namespace {

constexpr size_t kMaxNameBytes = 14;

constexpr std::array<std::string_view, 54> kBackgroundPlaces = {
    "夕凪駅", "二年三組の教室", "夕凪商店街", "朝霧神社",   "駅前広場", "夕凪駅の改札",
    "校門",   "昇降口",         "廊下",       "図書室",     "音楽室",   "理科室",
    "屋上",   "体育館",         "校庭",       "保健室",     "職員室",   "美術室",
    "中庭",   "通学路",         "坂道",       "川沿いの道", "河川敷",   "夕凪橋",
    "公園",   "海辺の道",       "砂浜",       "防波堤",     "灯台",     "漁港",
    "喫茶店", "本屋",           "駄菓子屋",   "花屋",       "銭湯",     "神社の境内",
    "裏山",   "展望台",         "灯里の家",   "灯里の部屋", "海斗の家", "海斗の部屋",
    "居間",   "台所",           "玄関前",     "バス停",     "踏切",     "病院",
    "図書館", "コンビニ",       "夜店",       "花火の河原", "夜の校舎", "始発の駅",
};

// The last three map places carry the first one's name.
constexpr std::array<std::string_view, 15> kMapPlaces = {
    "夕凪町", "駅の周り", "商店街",   "神社の森", "学校",   "校舎一階", "校舎二階", "校舎三階",
    "浜辺",   "港町",     "灯台の岬", "裏山",     "夕凪町", "夕凪町",   "夕凪町",
};

void AddLines(GameFiles& files, std::span<const std::string_view> names, std::string& text) {
  for (const std::string_view name : names) {
    const std::string sjis = host::Utf8ToSjis(name);
    if (sjis.size() > kMaxNameBytes)
      files.problems.push_back("place name too long: " + std::string(name));
    text += sjis + "\n";
  }
}

}  // namespace

void MakePlaceNames(GameFiles& files) {
  std::string text;
  AddLines(files, kBackgroundPlaces, text);
  AddLines(files, kMapPlaces, text);
  files.texts.push_back({"DATA", "PLACES.TXT", std::move(text)});
}

}  // namespace demo
