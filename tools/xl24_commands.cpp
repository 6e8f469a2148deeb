// tiptool xl24: decoding XL24 pictures to BMP or PNG and encoding BMP or PNG pictures as XL24.
#include <cstdio>

#include "commands.h"
#include "gfx/bitmap.h"
#include "media/xl24.h"
#include "picture_files.h"
#include "tool_files.h"

namespace tiptool {

namespace {

// Help text printed to stdout when the caller asks for help; it is the only output on that path,
// which returns 0.
const char kUsage[] =
    "Usage: tiptool xl24 decode INPUT.XL24 OUTPUT.bmp|OUTPUT.png\n"
    "       tiptool xl24 encode INPUT.bmp|INPUT.png OUTPUT.XL24\n"
    "\n"
    "decode writes a 24-bit BMP or PNG picture (chosen by the output's extension).\n"
    "encode reads a BMP of any form the engine reads, or a PNG (transparent parts become\n"
    "black), and writes it as an XL24 picture.\n";

// Reads the whole input file into memory, decodes it into a bitmap and writes that bitmap as a
// picture file, returning 0 on success or Fail's result at the first failing step.
int Decode(const std::string& input, const std::string& output) {
  std::vector<uint8_t> bytes;
  std::string error;
  if (!ReadFileBytes(input, bytes, error)) return Fail(error);
  gfx::Bitmap bitmap;
  // DecodeXL24 only reports success or failure, so every decoding problem gets this one message
  // naming the input.
  if (!media::DecodeXL24(bytes.data(), bytes.size(), bitmap))
    return Fail(input + " is not a valid XL24 picture");
  if (!WritePictureFile(output, bitmap, error)) return Fail(error);
  return 0;
}

// Loads a picture file into a bitmap and writes its XL24 encoding, stopping at the first error.
int Encode(const std::string& input, const std::string& output) {
  gfx::Bitmap bitmap;
  std::string error;
  if (!ReadPictureFile(input, bitmap, error)) return Fail(error);
  if (!WriteFileBytes(output, media::EncodeXL24(bitmap), error)) return Fail(error);
  return 0;
}

}  // namespace

// Help is checked before the argument count, so a help request never reaches the checks below.
int RunXl24(const Args& args) {
  if (WantsHelp(args)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (args.empty()) return Fail("xl24 needs a command: decode or encode; try tiptool xl24 --help");
  if (args[0] != "decode" && args[0] != "encode")
    return Fail("unknown xl24 command \"" + args[0] + "\"; try tiptool xl24 --help");
  // For example, "xl24 decode a.xl24" has two arguments and fails here.
  if (args.size() != 3) return Fail("xl24 " + args[0] + " takes an input and an output file");
  return args[0] == "decode" ? Decode(args[1], args[2]) : Encode(args[1], args[2]);
}

}  // namespace tiptool
