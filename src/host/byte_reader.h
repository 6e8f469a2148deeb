#pragma once
// A bounded view over a file image with a read position. Integers are little-endian. A read
// that runs past the end returns 0 (or nothing), sets a sticky error flag and moves the position
// to the end, so every later read fails too: a parser reads a whole block and checks `ok()` once.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

namespace host {

class ByteReader {
 public:
  ByteReader() = default;
  ByteReader(const uint8_t* data, size_t size) : data_(data ? data : kNothing), size_(data ? size : 0) {}
  explicit ByteReader(std::span<const uint8_t> bytes) : ByteReader(bytes.data(), bytes.size()) {}

  bool ok() const { return !failed_; }
  size_t size() const { return size_; }
  size_t position() const { return position_; }
  size_t remaining() const { return size_ - position_; }
  bool at_end() const { return position_ == size_; }
  // The unread bytes (empty after a failure).
  const uint8_t* current() const { return data_ + position_; }

  uint8_t U8() {
    const uint8_t* p = Take(1);
    return p ? p[0] : 0;
  }
  uint16_t U16() {
    const uint8_t* p = Take(2);
    return p ? static_cast<uint16_t>(p[0] | p[1] << 8) : 0;
  }
  uint32_t U32() {
    const uint8_t* p = Take(4);
    return p ? static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
                   static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24
             : 0;
  }
  int16_t I16() { return static_cast<int16_t>(U16()); }
  int32_t I32() { return static_cast<int32_t>(U32()); }

  // The next `count` bytes, or null (and the flag set) when fewer remain.
  const uint8_t* Bytes(size_t count) { return Take(count); }
  // Copies the next `count` bytes; on failure `out` is zero-filled.
  bool CopyTo(uint8_t* out, size_t count) {
    const uint8_t* p = Take(count);
    if (p)
      std::memcpy(out, p, count);
    else if (count > 0)
      std::memset(out, 0, count);
    return p != nullptr;
  }
  // Whether the next bytes are `text` (without its terminator); they are consumed either way.
  bool Expect(const char* text, size_t length) {
    const uint8_t* p = Take(length);
    return p && std::memcmp(p, text, length) == 0;
  }

  // A name stored in a field of `field` bytes: the bytes up to the first zero, or the whole field
  // when it has none. The whole field is consumed.
  std::string Name(size_t field) {
    const uint8_t* p = Take(field);
    if (!p) return {};
    const void* zero = std::memchr(p, 0, field);
    const size_t length = zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - p) : field;
    return std::string(reinterpret_cast<const char*>(p), length);
  }

  void Skip(size_t count) { Take(count); }
  // Moves to `offset` from the start; past the end is a failure, and a failed reader stays so.
  void Seek(size_t offset) {
    if (failed_ || offset > size_) return Fail();
    position_ = offset;
  }

  // A reader over the next `count` bytes, which this reader passes over. Fewer bytes than that
  // is a failure of this reader and gives an empty, failed sub-reader.
  ByteReader Sub(size_t count) {
    const uint8_t* p = Take(count);
    ByteReader sub(p, p ? count : 0);
    sub.failed_ = p == nullptr;
    return sub;
  }
  // A reader over the next `count` bytes or as many as remain, whichever is fewer; never fails.
  ByteReader SubUpTo(size_t count) {
    const size_t length = count < remaining() ? count : remaining();
    ByteReader sub(current(), length);
    position_ += length;
    return sub;
  }

  void Fail() {
    failed_ = true;
    position_ = size_;
  }

 private:
  // A failure moves the position to the end, so only a read of no bytes needs the flag.
  const uint8_t* Take(size_t count) {
    if (count > size_ - position_ || (count == 0 && failed_)) {
      Fail();
      return nullptr;
    }
    const uint8_t* p = data_ + position_;
    position_ += count;
    return p;
  }

  // Stands in for a null view so that a read of no bytes still succeeds with a real pointer.
  static constexpr uint8_t kNothing[1] = {0};
  const uint8_t* data_ = kNothing;
  size_t size_ = 0;
  size_t position_ = 0;
  bool failed_ = false;
};

}  // namespace host
