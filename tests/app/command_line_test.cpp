/*
 * Checks ParseCommandLine in three ways: a full argument list fills every field, "Debug" sets
 * debug only as the exact first argument, and each bad list answers a non-empty reason.
 */
#include "app/command_line.h"

#include <gtest/gtest.h>

namespace {

using app::ParseCommandLine;

TEST(CommandLineTest, ReadsEveryOption) {
  // Values come either as the next argument or after '=', as in --max-ms=500; "--answer no" clears
  // answer_yes.
  auto r = ParseCommandLine({"Debug", "--headless", "--trace", "--input", "in.txt", "--max-ms=500",
                             "--answer", "no", "--snapshot-dir", "shots", "--save-dir", "saves",
                             "--media-root", "cd", "--scale", "3", "--soundfont", "gm.sf2", "game"});
  ASSERT_EQ(r.error, "");
  const app::CommandLine& c = r.options;
  EXPECT_TRUE(c.debug);
  EXPECT_TRUE(c.headless);
  EXPECT_TRUE(c.trace);
  EXPECT_EQ(c.input_file, "in.txt");
  EXPECT_EQ(c.max_ms, 500u);
  EXPECT_FALSE(c.answer_yes);
  EXPECT_EQ(c.snapshot_dir, "shots");
  EXPECT_EQ(c.save_dir, "saves");
  EXPECT_EQ(c.media_root, "cd");
  EXPECT_EQ(c.scale, 3);
  EXPECT_EQ(c.soundfont, "gm.sf2");
  EXPECT_EQ(c.game_dir, "game");
}

TEST(CommandLineTest, DebugCountsOnlyAsTheExactFirstArgument) {
  EXPECT_FALSE(ParseCommandLine({"debug"}).options.debug);
  EXPECT_EQ(ParseCommandLine({"--headless", "Debug"}).options.game_dir, "Debug");
  EXPECT_FALSE(ParseCommandLine({}).options.game_dir.empty());  // the demo game
}

TEST(CommandLineTest, RejectsBadOptionsWithAReason) {
  const std::vector<std::vector<std::string>> bad = {
      {"--bogus"},          {"--scale", "5"},          {"--scale", "x"},
      {"--max-ms", "-1"},   {"--answer", "maybe"},     {"--headless", "--input"},
      {"a", "b"},           {"--input", "f"},          {"--headless", "--nope=1"},
      {"--max-ms", "100"},  {"--save-dir", ""},          {"--headless", ""}};
  // The first argument labels a failing case.
  for (const auto& args : bad) EXPECT_NE(ParseCommandLine(args).error, "") << args[0];
}

}  // namespace
