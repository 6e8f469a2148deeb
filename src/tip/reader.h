#pragma once
// The reader state shared by the whole script language and the readers of raw script text:
// the comment-aware character reader, blank skipping, raw-line skipping and the logical-line
// reader that drops comments and expands the '@' forms.
#include <cstdint>
#include <string_view>

namespace tip {

constexpr int kLineCapacity = 4000;
constexpr int kNameLimit = 32;
constexpr int kStringCapacity = 4001;

// Answers of the comment-aware character reader besides plain bytes.
constexpr int kUnclosedComment = -1;
constexpr int kEndOfText = 0;
constexpr int kLineEnd = 10;

// `TipPhase` values.
constexpr int kFirstPass = 1;
constexpr int kSecondPass = 2;
constexpr int kSceneRun = 10;

struct Reader {
  const uint8_t* pos = nullptr;              // where the readers read next
  const uint8_t* line_start = nullptr;       // where the current line began in its script
  const uint8_t* token_start = nullptr;      // where the item being read began
  const uint8_t* next_line = nullptr;        // where the next line begins
  const uint8_t* ident_start = nullptr;      // where the last identifier began
  const uint8_t* statement_start = nullptr;  // where the current statement's keyword began
  uint8_t line[kLineCapacity + 8] = {};      // the current logical line, zero-terminated
  char ident[kNameLimit + 1] = {};           // the last identifier, zero-terminated
  int ident_length = 0;
  uint8_t string[kStringCapacity + 8] = {};  // the last string parameter, zero-filled
  bool pending_lead = false;                 // escape decoding: a lead byte was just returned
  uint8_t extra_ident_char = 0;              // '.' or '#' while file names or labels are read
};

void ResetReader();

inline bool IsLineEndByte(uint8_t c) { return c == 0 || c == '\n' || c == '\r' || c == 0x1A; }
bool InLineBuffer(const uint8_t* position);

// Reads one character of raw script text with comments: a block comment gives one blank, a line
// comment a line end; answers kEndOfText (not consumed), kLineEnd, kUnclosedComment or the byte.
int ReadScriptChar();

// Advances by `advance` bytes, then skips blanks and control characters (and comments) on the
// line. True when a character above 32 follows; false at the line end, at the end of the text,
// on an unclosed comment (error 9) or while an error is pending.
bool SkipBlanks(int advance = 0);

// Skips one raw line of script text, honouring block comments; false at the end of the text.
bool SkipRawLine();

// Appends to the line buffer being built; running out of capacity raises error 8.
struct LineWriter {
  int length = 0;
  bool Put(const uint8_t* bytes, int count);
  void Finish();  // terminates the line buffer
};

// Reads the next logical line of the script at the read position into the line buffer.
bool ReadLogicalLine();

// Points the read position at the start of the line buffer.
void ReadFromLine();

}  // namespace tip
