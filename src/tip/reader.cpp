#include "tip/reader.h"

#include <cstring>

#include "host/text_encoding.h"
#include "tip/at_forms.h"
#include "tip/errors.h"
#include "tip/script_buffers.h"

namespace tip {

Reader reader;
int TipPhase = 0;

void ResetReader() {
  reader.pos = reader.line_start = reader.token_start = nullptr;
  reader.next_line = reader.ident_start = reader.statement_start = nullptr;
  std::memset(reader.line, 0, sizeof reader.line);
  std::memset(reader.ident, 0, sizeof reader.ident);
  reader.ident_length = 0;
  std::memset(reader.string, 0, sizeof reader.string);
  reader.pending_lead = false;
  reader.extra_ident_char = 0;
  TipPhase = 0;
}

bool InLineBuffer(const uint8_t* position) {
  auto p = reinterpret_cast<uintptr_t>(position);
  auto begin = reinterpret_cast<uintptr_t>(reader.line);
  return p >= begin && p < begin + sizeof reader.line;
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
  const uint8_t*& p = reader.pos;
  const uint8_t c = p[0];
  const uint8_t next = p[1];
  ++p;
  if (c == '/' && next == '*') return SkipBlockComment(p) ? ' ' : kUnclosedComment;
  if ((c == '/' && next == '/') || c == ';') {
    while (!IsLineEndByte(*p)) ++p;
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
  if (TipError) return false;
  for (int i = 0; i < advance && !IsTextEnd(*reader.pos); ++i) ++reader.pos;
  for (;;) {
    // Plain blanks and characters without comments need no comment-aware reading.
    const uint8_t byte = *reader.pos;
    if (byte > ' ' && byte != '/' && byte != ';') return true;
    if (byte != 0 && byte != '\n' && byte != '\r' && byte != kEndByte && byte <= ' ') {
      ++reader.pos;
      continue;
    }
    const uint8_t* before = reader.pos;
    const int c = ReadScriptChar();
    if (c == kUnclosedComment) {
      Raise(9);
      return false;
    }
    if (c == kEndOfText) return false;
    if (c == kLineEnd) {
      reader.pos = before;
      return false;
    }
    if (c > ' ') {
      reader.pos = before;
      return true;
    }
  }
}

bool SkipRawLine() {
  const uint8_t*& p = reader.pos;
  for (;;) {
    while (*p != '\n' && *p != '\r' && *p != '/' && !IsTextEnd(*p)) ++p;
    const uint8_t c = *p;
    if (c == '/') {
      if (p[1] == '*') {
        ++p;
        if (!SkipBlockComment(p)) return false;
      } else {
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
    Finish();
    Raise(8);
    return false;
  }
  std::memcpy(reader.line + length, bytes, static_cast<size_t>(count));
  length += count;
  return true;
}

void LineWriter::Finish() { reader.line[length] = 0; }

bool ReadLogicalLine() {
  if (TipError) return false;
  LineWriter out;
  reader.line_start = reader.pos;
  for (;;) {
    reader.token_start = reader.pos;
    const int c = ReadScriptChar();
    if (c == kEndOfText || c == kLineEnd) {
      out.Finish();
      reader.next_line = reader.pos;
      return reader.pos != reader.line_start;
    }
    if (c == kUnclosedComment) {
      out.Finish();
      Raise(9);
      return false;
    }
    uint8_t bytes[2] = {static_cast<uint8_t>(c), *reader.pos};
    bool fits;
    if (c == '@') {
      fits = ExpandAtForm(out);
    } else if (host::IsLeadByte(bytes[0]) && !IsTextEnd(bytes[1])) {
      ++reader.pos;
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

void ReadFromLine() { reader.pos = reader.line; }

}  // namespace tip
