#pragma once
// What identifies a version of a file or directory on disk, for caches that keep what they read
// from it until it changes.
#include <sys/stat.h>

namespace media {

struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  timespec modified{};
  // Modification times come from a coarse clock (2-second steps on some file systems), so a
  // change made just after reading may keep the time: a stamp that recent is never trusted.
  bool trusted = false;
};

FileStamp StampOf(const struct stat& info);

// The cached reading is still good: same file, same size and time, and the time was trusted.
bool StillMatches(const FileStamp& stamp, const struct stat& info);

}  // namespace media
