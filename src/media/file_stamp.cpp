/*
 * Builds stamps from stat data and compares later stat data against them; an untrusted stamp never
 * matches, so whatever was read under it is always read again.
 */
#include "media/file_stamp.h"

#include <ctime>

namespace media {

namespace {
constexpr time_t kTimestampSlackSeconds = 2;
}

FileStamp StampOf(const struct stat& info) {
  FileStamp stamp;
  stamp.device = info.st_dev;
  stamp.inode = info.st_ino;
  stamp.size = info.st_size;
  stamp.modified = info.st_mtim;
  // Trusted only once the time is more than two seconds old: a time of 100 read at 102 stays
  // untrusted, read at 103 it is trusted.
  stamp.trusted = info.st_mtim.tv_sec + kTimestampSlackSeconds < std::time(nullptr);
  return stamp;
}

bool StillMatches(const FileStamp& stamp, const struct stat& info) {
  return stamp.trusted && stamp.device == info.st_dev && stamp.inode == info.st_ino &&
         stamp.size == info.st_size && stamp.modified.tv_sec == info.st_mtim.tv_sec &&
         stamp.modified.tv_nsec == info.st_mtim.tv_nsec;
}

}  // namespace media
