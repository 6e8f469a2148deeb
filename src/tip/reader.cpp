/*
 * Reads script bytes in two ways: raw scanning over the buffer (ReadScriptChar, SkipBlanks,
 * SkipRawLine), and ReadLogicalLine, which copies one line into state.reader.line with comments
 * removed and '@' forms expanded. ReadFromLine then points the read position at that copy. Both
 * treat a zero byte or kEndByte as text end and CR, LF or CR LF as one line end.
 */
#include "tip/reader.h"

#include <cstring>

#include "host/text_encoding.h"
#include "tip/at_forms.h"
#include "tip/errors.h"
#include "tip/script_buffers.h"
#include "tip/state.h"

namespace tip {

void ResetReader() {
  state.reader.pos = state.reader.line_start = state.reader.token_start = nullptr;
  state.reader.next_line = state.reader.ident_start = state.reader.statement_start = nullptr;
  std::memset(state.reader.line, 0, sizeof state.reader.line);
  std::memset(state.reader.ident, 0, sizeof state.reader.ident);
  state.reader.ident_length = 0;
  std::memset(state.reader.string, 0, sizeof state.reader.string);
  state.reader.pending_lead = false;
  state.reader.extra_ident_char = 0;
  state.TipPhase = 0;
}

bool InLineBuffer(const uint8_t* position) {
  // The addresses are compared as integers because relational comparison of pointers into
  // different arrays is not defined in C++.
  auto p = reinterpret_cast<uintptr_t>(position);
  auto begin = reinterpret_cast<uintptr_t>(state.reader.line);
  return p >= begin && p < begin + sizeof state.reader.line;
}

namespace {
bool IsTextEnd(uint8_t c) { return c == 0 || c == kEndByte; }

// At the '*' of "/*": moves past the matching "*/"; false when the text ends first.
bool SkipBlockComment(const uint8_t*& p) {
  for (;;) {
    ++p;
    while (*p != '*' && !IsTextEnd(*p)) ++p;
    if (*p != '*') return false;
    if (p[1] == '/') {
      p += 2;
      return true;
    }
  }
}
}  // namespace

int ReadScriptChar() {
  const uint8_t*& p = state.reader.pos;
  const uint8_t c = p[0];
  const uint8_t next = p[1];
  ++p;
  if (c == '/' && next == '*') return SkipBlockComment(p) ? ' ' : kUnclosedComment;
  if ((c == '/' && next == '/') || c == ';') {
    while (!IsLineEndByte(*p)) ++p;
    // After a line comment, CR, LF or CR LF is consumed as one line end; a stop on any other byte
    // answers text end.
    if (*p == '\r') {
      ++p;
      if (*p == '\n') ++p;
      return kLineEnd;
    }
    if (*p == '\n') {
      ++p;
      return kLineEnd;
    }
    return kEndOfText;
  }
  if (IsTextEnd(c)) {
    // Stepping back onto the end byte makes every later read answer text end again.
    --p;
    return kEndOfText;
  }
  if (c == '\r') {
    if (*p == '\n') ++p;
    return kLineEnd;
  }
  if (c == '\n') return kLineEnd;
  return c;
}

bool SkipBlanks(int advance) {
  if (state.TipError) return false;
  for (int i = 0; i < advance && !IsTextEnd(*state.reader.pos); ++i) ++state.reader.pos;
  for (;;) {
    // Plain blanks and characters without comments need no comment-aware reading.
    const uint8_t byte = *state.reader.pos;
    if (byte > ' ' && byte != '/' && byte != ';') return true;
    if (byte != 0 && byte != '\n' && byte != '\r' && byte != kEndByte && byte <= ' ') {
      ++state.reader.pos;
      continue;
    }
    const uint8_t* before = state.reader.pos;
    const int c = ReadScriptChar();
    if (c == kUnclosedComment) {
      Raise(kErrorUnclosedComment);
      return false;
    }
    if (c == kEndOfText) return false;
    if (c == kLineEnd) {
      // The position goes back before the line break or line comment, leaving them to the caller's
      // line reading.
      state.reader.pos = before;
      return false;
    }
    if (c > ' ') {
      // A '/' that opens no comment is a non-blank character and is left unread.
      state.reader.pos = before;
      return true;
    }
  }
}

bool SkipRawLine() {
  const uint8_t*& p = state.reader.pos;
  for (;;) {
    while (*p != '\n' && *p != '\r' && *p != '/' && !IsTextEnd(*p)) ++p;
    const uint8_t c = *p;
    if (c == '/') {
      if (p[1] == '*') {
        ++p;
        if (!SkipBlockComment(p)) return false;
      } else {
        // A lone '/' or a '//' is stepped over and the scan goes on to the line break.
        p += p[1] == '/' ? 2 : 1;
      }
      continue;
    }
    if (IsTextEnd(c)) return false;
    ++p;
    if (c == '\r' && *p == '\n') ++p;
    return true;
  }
}

bool LineWriter::Put(const uint8_t* bytes, int count) {
  if (length + count > kLineCapacity) {
    // On overflow the line written so far is still terminated before the error is raised.
    Finish();
    Raise(kErrorLineTooLong);
    return false;
  }
  std::memcpy(state.reader.line + length, bytes, static_cast<size_t>(count));
  length += count;
  return true;
}

void LineWriter::Finish() { state.reader.line[length] = 0; }

namespace {
// A byte that reads as itself: no comment, line or text end, @ form or double-byte lead.
bool IsPlainByte(uint8_t c) {
  if (c >= 0x80) return !host::IsLeadByte(c);
  return c != 0 && c != '\n' && c != '\r' && c != kEndByte && c != '/' && c != ';' && c != '@';
}

// Copies the run of plain bytes at the read position in one piece, as far as the line has room;
// whatever needs a closer look, or does not fit, is left to the byte-by-byte reading.
void CopyPlainRun(LineWriter& out) {
  const uint8_t* run = state.reader.pos;
  const uint8_t* end = run;
  // The run is capped by the room left, so Put cannot fail here; at a full line the byte falls to
  // the byte-by-byte path, whose Put raises the error.
  const ptrdiff_t room = kLineCapacity - out.length;
  while (end - run < room && IsPlainByte(*end)) ++end;
  if (end == run) return;
  out.Put(run, static_cast<int>(end - run));
  state.reader.pos = end;
}
}  // namespace

bool ReadLogicalLine() {
  if (state.TipError) return false;
  LineWriter out;
  state.reader.line_start = state.reader.pos;
  for (;;) {
    CopyPlainRun(out);
    state.reader.token_start = state.reader.pos;
    const int c = ReadScriptChar();
    if (c == kEndOfText || c == kLineEnd) {
      out.Finish();
      state.reader.next_line = state.reader.pos;
      // False only when nothing was read, that is at text end; an empty line still answers true.
      return state.reader.pos != state.reader.line_start;
    }
    if (c == kUnclosedComment) {
      out.Finish();
      Raise(kErrorUnclosedComment);
      return false;
    }
    uint8_t bytes[2] = {static_cast<uint8_t>(c), *state.reader.pos};
    bool fits;
    if (c == '@') {
      fits = ExpandAtForm(out);
    } else if (host::IsLeadByte(bytes[0]) && !IsTextEnd(bytes[1])) {
      ++state.reader.pos;
      fits = out.Put(bytes, 2);
    } else {
      fits = out.Put(bytes, 1);
    }
    if (!fits) {
      out.Finish();
      return false;
    }
  }
}

void ReadFromLine() { state.reader.pos = state.reader.line; }

}  // namespace tip
