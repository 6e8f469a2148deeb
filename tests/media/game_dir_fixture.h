#pragma once
// A temporary game directory and media root for resource tests.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "media/archive_writer.h"
#include "support/scratch_dir.h"

namespace media_test {

class GameDirTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a file below the temporary directory ("game/GRPH/X.BMP", "cd/DATA.PBX").
  void Put(const std::string& relative, const std::vector<uint8_t>& bytes);
  void PutText(const std::string& relative, const std::string& text);
  void PutArchive(const std::string& relative, const std::vector<media::ArchiveImageMember>& members);
  std::string Path(const std::string& relative) const { return (base_ / relative).string(); }
  // Sets the program directory ("game/") and, when asked, the media root ("cd/").
  void UseMediaRoot(bool use);

  ScratchDir scratch_;
  std::filesystem::path base_;
};

std::vector<uint8_t> Bytes(const std::string& text);
std::string Text(const std::vector<uint8_t>& bytes);

}  // namespace media_test
