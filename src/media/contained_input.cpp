/*
 * Gives libavformat a media file through custom IO. Open first calls Close, so the object can be
 * reused. It then opens the path as a regular file and wraps it in an AVIOContext with ReadFile
 * and SeekFile as callbacks. Finally it builds a format context that uses that IO and refuses
 * every nested open. Close releases the format context, the IO buffer, the IO context and the file
 * in that order, and the destructor calls it.
 */
#include "media/contained_input.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

extern "C" {
#include <libavformat/avformat.h>
}

namespace media {

namespace {
constexpr int kIoBufferBytes = 64 * 1024;

int ReadFile(void* opaque, uint8_t* buffer, int size) {
  size_t got = std::fread(buffer, 1, static_cast<size_t>(size), static_cast<std::FILE*>(opaque));
  // A read that returns nothing, whether at the end or on an error, is reported as end of file.
  return got == 0 ? AVERROR_EOF : static_cast<int>(got);
}

int64_t SeekFile(void* opaque, int64_t offset, int whence) {
  auto* file = static_cast<std::FILE*>(opaque);
  // An AVSEEK_SIZE request asks only for the file's size; the position is restored afterwards.
  if (whence & AVSEEK_SIZE) {
    long here = std::ftell(file);
    if (std::fseek(file, 0, SEEK_END) != 0) return -1;
    long size = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return size;
  }
  // The AVSEEK_FORCE bit is cleared so that only SEEK_SET, SEEK_CUR or SEEK_END reaches fseek.
  return std::fseek(file, static_cast<long>(offset), whence & ~AVSEEK_FORCE) == 0 ? std::ftell(file) : -1;
}

int RefuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
  return AVERROR(EPERM);
}

// The regular file at `path` for reading, or null. Opening without O_NONBLOCK would wait on
// a named pipe for a writer; regular files ignore the flag.
std::FILE* OpenRegularFile(const std::string& path, std::string& error) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return error = "cannot open the file", nullptr;
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return error = "not a regular file", nullptr;
  }
  std::FILE* file = ::fdopen(fd, "rb");
  if (!file) {
    ::close(fd);
    error = "cannot open the file";
  }
  return file;
}
}  // namespace

ContainedInput::~ContainedInput() { Close(); }

void ContainedInput::Close() {
  avformat_close_input(&format_);
  // The buffer is freed through io_->buffer, the pointer the IO context currently holds.
  if (io_) av_freep(&io_->buffer);
  avio_context_free(&io_);
  if (file_) std::fclose(file_);
  file_ = nullptr;
}

bool ContainedInput::Open(const std::string& path, std::string& error) {
  av_log_set_level(AV_LOG_FATAL);  // a damaged file is answered, not narrated on stderr
  Close();
  file_ = OpenRegularFile(path, error);
  if (!file_) return false;
  auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferBytes));
  if (!buffer) return error = "out of memory", false;
  io_ = avio_alloc_context(buffer, kIoBufferBytes, 0, file_, ReadFile, nullptr, SeekFile);
  if (!io_) {
    av_free(buffer);
    return error = "out of memory", false;
  }
  format_ = avformat_alloc_context();
  // On this and the earlier failures, the parts already made stay held until the next Close or the
  // destructor.
  if (!format_) return error = "out of memory", false;
  format_->pb = io_;
  format_->flags |= AVFMT_FLAG_CUSTOM_IO;
  format_->io_open = RefuseNestedOpen;
  if (avformat_open_input(&format_, nullptr, nullptr, nullptr) < 0) {
    format_ = nullptr;  // freed by the failed open
    return error = "not a media file", false;
  }
  return true;
}

}  // namespace media
