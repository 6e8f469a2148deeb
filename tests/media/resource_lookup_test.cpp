// Lookup order, case-insensitive names and whole-resource reading over loose files and archives.
#include <gtest/gtest.h>

#include <unistd.h>

#include "game_dir_fixture.h"
#include "media/audio_startup.h"
#include "media/cd_playback.h"
#include "media/sound_file_writer.h"
#include "media/resource_names.h"
#include "media/resources.h"
#include "media/state.h"

namespace media_test {
namespace {

using media::ReadResource;

class ResourceLookupTest : public GameDirTest {
 protected:
  // The resource's bytes as text, or "<none>".
  std::string Read(const std::string& name, const std::string& ext = "") {
    std::vector<uint8_t> stream;
    return ReadResource(name, ext, stream, 0, true) ? Text(stream) : "<none>";
  }
};

TEST_F(ResourceLookupTest, DefaultExtensionOnlyWhenTheNameHasNone) {
  PutText("game/GRPH/BACK.BMP", "bmp");
  PutText("game/GRPH/BACK.XL", "xl");
  PutText("game/DATA.D/MAIN", "plain");
  // "GRPH\\BACK" has no extension of its own, so ".BMP" is appended and BACK.BMP is read. On the
  // next line the name already ends in ".XL", so BACK.XL is read even though BACK.BMP exists.
  EXPECT_EQ(Read("GRPH\\BACK", ".BMP"), "bmp");
  EXPECT_EQ(Read("GRPH\\BACK.XL", ".BMP"), "xl");
  // A dot in a directory name is not the name's extension.
  EXPECT_EQ(Read("DATA.D\\MAIN", ".TIP"), "<none>");
  // Given as "TIP" without its leading dot, the default extension is not appended, so the bare
  // MAIN is the file found.
  EXPECT_EQ(Read("DATA.D\\MAIN", "TIP"), "plain");
}

// Each path part is matched ignoring case. ResolvedPath keeps the on-disk spelling
// "grph/Back01.bmp", while ArchiveEntryName is the requested last part with the default extension
// added, in capitals.
TEST_F(ResourceLookupTest, NamesMatchIgnoringCaseAndResolvedPathIsTheRealFile) {
  PutText("game/grph/Back01.bmp", "x");
  EXPECT_EQ(media::LocateResource("GRPH\\BACK01", ".BMP"), media::kLooseProgram);
  EXPECT_EQ(media::state.resources.ResolvedPath, Path("game/grph/Back01.bmp"));
  EXPECT_EQ(media::state.resources.ArchiveEntryName, "BACK01.BMP");
  // With no default extension the name's own ".BMP" stands, and the mixed-case spelling still
  // reaches the same loose file.
  EXPECT_EQ(Read("grph\\back01.BMP"), "x");
}

// Both files can exist on a case-sensitive disk. An exact byte match is taken before any
// case-folded match.
TEST_F(ResourceLookupTest, ExactSpellingWinsOverOtherCaseVariants) {
  PutText("game/DATA/a.txt", "lower");
  PutText("game/DATA/A.TXT", "upper");
  EXPECT_EQ(Read("DATA\\a.txt"), "lower");
  EXPECT_EQ(Read("DATA\\A.TXT"), "upper");
  EXPECT_EQ(Read("DATA\\a.TXT"), "upper");  // the smaller spelling, whatever the listing order
}

// Shift-JIS names are split into two-byte characters, so a trail byte equal to the backslash or to
// a letter stays part of its character.
TEST_F(ResourceLookupTest, ShiftJisNamesKeepTrailBytes) {
  // 0x95 0x5C is one character whose trail byte is a backslash; 0x83 0x41 has a trail 'A'.
  Put("game/DATA/\x95\x5C\x83\x41.TXT", Bytes("sjis"));
  PutText("game/DATA/\xE8\xA1\xA8.TXT", "utf8");  // the same character as 0x95 0x5C, in UTF-8
  EXPECT_EQ(Read("DATA\\\x95\x5C\x83\x41.TXT"), "sjis");
  // Case folding leaves trail bytes alone: the trail 'A' (0x41) written as 'a' (0x61) is a
  // different character, so nothing is found.
  EXPECT_EQ(Read("DATA\\\x95\x5C\x83\x61.TXT"), "<none>");
  // The Shift-JIS request finds the file stored under its UTF-8 spelling, and "data" and ".txt"
  // still match ignoring case.
  EXPECT_EQ(Read("data\\\x95\x5C.txt"), "utf8");
}

// Each name below climbs above the game directory, is rooted or drive-qualified, names a
// directory, or is empty. LocateResource must answer kNotFound and FileExistsQuiet false for every
// one of them.
TEST_F(ResourceLookupTest, NamesCannotLeaveTheGameRoots) {
  PutText("secret.txt", "secret");
  PutText("game/DATA/X.TXT", "x");
  for (const char* name : {"..\\secret.txt", "DATA\\..\\..\\secret.txt", "\\etc\\passwd",
                           "/etc/passwd", "C:\\secret.txt", "DATA\\", "", "DATA\\."}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(media::LocateResource(name), media::kNotFound);
    EXPECT_FALSE(media::FileExistsQuiet(name, true));
  }
  // A "." part is skipped rather than refused, so it does not on its own make a name invalid.
  EXPECT_EQ(Read("DATA\\.\\X.TXT"), "x");
}

// A stray lead byte never swallows a separator: '/' can be no trail byte.
TEST_F(ResourceLookupTest, StrayLeadByteKeepsTheSeparatorAfterIt) {
  std::vector<std::string> parts;
  // The '/' after 0x81 still separates parts, so the two ".." parts that follow climb above DATA
  // and the split fails.
  EXPECT_FALSE(media::SplitResourceName("DATA\\\x81/..\\..\\secret.txt", parts));
  ASSERT_TRUE(media::SplitResourceName("DATA\\\x81/X.TXT", parts));
  EXPECT_EQ(parts, (std::vector<std::string>{"DATA", "\x81", "X.TXT"}));
  ASSERT_TRUE(media::SplitResourceName("DATA\\\x95\\X.TXT", parts));  // 0x95 0x5C: one character
  // Here the backslash is taken as 0x95's trail byte, so DATA has a single child part.
  EXPECT_EQ(parts, (std::vector<std::string>{"DATA", "\x95\\X.TXT"}));
}

// The order shown, from first to last: loose files under game/ANEW, loose files under game, the
// archive named after the first part under game, and only while that archive is absent, loose
// files and then archives under the media root.
TEST_F(ResourceLookupTest, LookupOrderAcrossOverrideLooseArchiveAndMediaRoot) {
  UseMediaRoot(true);
  PutText("cd/GRPH/X.BMP", "cd loose");
  PutArchive("cd/GRPH.PBX", {{"X.BMP", Bytes("cd archive")}, {"Y.BMP", Bytes("cd y")}});
  EXPECT_EQ(media::LocateResource("GRPH\\X.BMP"), media::kLooseMedia);
  EXPECT_EQ(Read("GRPH\\X.BMP"), "cd loose");
  EXPECT_EQ(media::LocateResource("GRPH\\Y.BMP"), media::kArchiveMedia);
  EXPECT_EQ(Read("GRPH\\Y.BMP"), "cd y");

  // Once game/GRPH.PBX exists it outranks both media-root sources for X.
  PutArchive("game/GRPH.PBX", {{"X.BMP", Bytes("archive")}});
  EXPECT_EQ(media::LocateResource("GRPH\\X.BMP"), media::kArchiveProgram);
  EXPECT_EQ(Read("GRPH\\X.BMP"), "archive");
  // The archive under the game directory is the one asked; it does not hold Y.
  EXPECT_EQ(Read("GRPH\\Y.BMP"), "<none>");

  PutText("game/GRPH/X.BMP", "loose");
  EXPECT_EQ(Read("GRPH\\X.BMP"), "loose");
  // ANEW overrides: a loose file there wins over GRPH's own loose file, and ResolvedPath points at
  // the ANEW copy.
  PutText("game/ANEW/X.BMP", "override");
  EXPECT_EQ(media::LocateResource("GRPH\\X.BMP"), media::kLooseProgram);
  EXPECT_EQ(media::state.resources.ResolvedPath, Path("game/ANEW/X.BMP"));
  EXPECT_EQ(Read("GRPH\\X.BMP"), "override");
}

// CD audio plays from track files, so the media root stays reachable while it plays.
TEST_F(ResourceLookupTest, MediaRootOnlyWhenSet) {
  PutText("cd/WAVE/V.WAV", "voice");
  // Without UseMediaRoot the cd directory is never searched. After the failed lookup, ResolvedPath
  // is left at the game-directory archive path for WAVE.
  EXPECT_EQ(media::LocateResource("WAVE\\V.WAV"), media::kNotFound);
  EXPECT_EQ(media::state.resources.ResolvedPath, Path("game/WAVE.PBX"));
  UseMediaRoot(true);
  EXPECT_EQ(Read("WAVE\\V.WAV"), "voice");
  // 88200 stereo frames at 44,100 Hz are two seconds, so the track is still playing at the next
  // lookup.
  Put("cd/track02.wav", media::MakePcmWave(44100, 2, 16, std::vector<int16_t>(2 * 88200, 1000)));
  media::AudioStartup();
  EXPECT_TRUE(media::PlayCdTrack(2, true));
  EXPECT_TRUE(media::CdPlaying());
  EXPECT_EQ(media::LocateResource("WAVE\\V.WAV"), media::kLooseMedia);
  media::AudioShutdown();
}

// ANEW.PBX is consulted only for names whose first part has its own archive. X comes from ANEW, Z
// falls through to GRPH.PBX, and W is not found because there is no WAVE.PBX.
TEST_F(ResourceLookupTest, OverrideArchiveOnlyForNamesWhoseOwnArchiveExists) {
  PutArchive("game/ANEW.PBX", {{"X.BMP", Bytes("new x")}, {"W.WAV", Bytes("new w")}});
  PutArchive("game/GRPH.PBX", {{"X.BMP", Bytes("old x")}, {"Z.BMP", Bytes("old z")}});
  EXPECT_EQ(Read("GRPH\\x.bmp"), "new x");
  const media::OpenedResource opened = media::OpenResource("GRPH\\x.bmp");
  // size is the entry's byte count ("new x" is 5), not the archive's.
  EXPECT_EQ(opened.size, 5);
  // The caller owns the returned descriptor and must close it.
  close(opened.fd);
  EXPECT_EQ(Read("GRPH\\Z.BMP"), "old z");
  EXPECT_EQ(Read("WAVE\\W.WAV"), "<none>");
}

TEST_F(ResourceLookupTest, ReadResourceExtraBytesAndFailures) {
  PutText("game/DATA/TEN.TXT", "0123456789");
  PutText("game/DATA/EMPTY.TXT", "");
  std::vector<uint8_t> stream(40, 0xEE);
  // Extra 1 appends one zero byte after the 10 data bytes, and the 40-byte stream is resized down
  // to 11.
  ASSERT_TRUE(ReadResource("DATA\\TEN.TXT", "", stream, 1, false));
  EXPECT_EQ(stream.size(), 11u);
  EXPECT_EQ(Text(stream), std::string("0123456789\0", 11));

  // A negative extra count keeps a larger stream's size.
  ASSERT_TRUE(ReadResource("DATA\\TEN.TXT", "", stream, -1, false));
  // With -1 the 11-byte stream is not shrunk to the 10 data bytes.
  EXPECT_EQ(stream.size(), 11u);

  stream.assign(3, 7);
  // A missing resource leaves the stream's old contents untouched.
  EXPECT_FALSE(ReadResource("DATA\\NONE.TXT", "", stream, 0, false));
  EXPECT_EQ(stream.size(), 3u);
  // An empty file with the last flag set fails and also clears the stream, unlike the missing case
  // above.
  EXPECT_FALSE(ReadResource("DATA\\EMPTY.TXT", "", stream, 0, true));
  EXPECT_TRUE(stream.empty());
}

TEST_F(ResourceLookupTest, OpenResourceGivesAPositionedDescriptor) {
  PutArchive("game/DATA.PBX", {{"A.MAP", Bytes("first")}, {"B.MAP", Bytes("second")}});
  const media::OpenedResource opened = media::OpenResource("DATA\\B", ".MAP");
  ASSERT_GE(opened.fd, 0);
  EXPECT_EQ(opened.size, 6);
  // 16 + 2 * 16 + 5 = 53, the last term being the length of "first", whose bytes come before B's.
  EXPECT_EQ(opened.start, 16u + 2 * 16 + 5);
  char buffer[6];
  // The descriptor is already positioned at start, so a plain read returns B's bytes without a
  // seek.
  EXPECT_EQ(read(opened.fd, buffer, 6), 6);
  close(opened.fd);
  EXPECT_EQ(std::string(buffer, 6), "second");
  const media::OpenedResource missing = media::OpenResource("DATA\\C.MAP");
  // A missing entry yields fd -1 and size 0, not an exception.
  EXPECT_EQ(missing.fd, -1);
  EXPECT_EQ(missing.size, 0);
}

// Results are not cached: a file created after a failed lookup is found by the next one, whatever
// its case.
TEST_F(ResourceLookupTest, FilesAddedAfterALookupAreFound) {
  EXPECT_EQ(Read("DATA\\LATE.TXT"), "<none>");
  PutText("game/data/late.txt", "late");
  EXPECT_EQ(Read("DATA\\LATE.TXT"), "late");
  EXPECT_TRUE(media::FileExistsQuiet("DATA\\late.TXT", true));
  // With false the argument is a host path, checked as given, not a resource name.
  EXPECT_TRUE(media::FileExistsQuiet(Path("game/data/late.txt"), false));
  EXPECT_FALSE(media::FileExistsQuiet("DATA", true));  // a directory is not a file
}

}  // namespace
}  // namespace media_test
