#include "data/sheet/SheetFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tabiji {
namespace {

// What a read asks for at a time when the file's size is not known beforehand.
constexpr size_t CHUNK = size_t{16} << 10;

// Reads from `descriptor` into `text` from `length` on until the end of the file,
// growing `text` when it is full; `text` ends as long as what was read. False
// (errno set) on a read error.
bool ReadToEnd(int descriptor, std::string& text, size_t length) {
  while (true) {
    if (length == text.size()) text.resize(text.size() + CHUNK);
    const ssize_t got = ::read(descriptor, text.data() + length, text.size() - length);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) break;
    length += static_cast<size_t>(got);
  }
  text.resize(length);
  return true;
}

// Reads the `size` bytes a regular file says it holds (fewer if it has shrunk since).
bool ReadSized(int descriptor, std::string& text, size_t size) {
  text.resize(size);
  size_t length = 0;
  while (length < size) {
    const ssize_t got = ::read(descriptor, text.data() + length, size - length);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) {
      text.resize(length);
      return true;
    }
    length += static_cast<size_t>(got);
  }
  return true;
}

}  // namespace

SheetFolder::SheetFolder(const std::filesystem::path& path) : path_(path) {
  descriptor_ = ::open(path.empty() ? "." : path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) openError_ = errno;
}

SheetFolder::~SheetFolder() {
  if (descriptor_ >= 0) ::close(descriptor_);
}

bool SheetFolder::ReadWhole(const std::string& name, std::string& text, std::string& reason) const {
  if (descriptor_ < 0) {
    reason = std::strerror(openError_);
    return false;
  }
  const int file = ::openat(descriptor_, name.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) {
    reason = std::strerror(errno);
    return false;
  }
  struct stat status {};
  bool read = ::fstat(file, &status) == 0;
  if (read) {
    // A regular file tells its size; anything else is read until it ends.
    read = S_ISREG(status.st_mode) && status.st_size > 0
               ? ReadSized(file, text, static_cast<size_t>(status.st_size))
               : ReadToEnd(file, text, 0);
  }
  if (!read) reason = std::strerror(errno);
  ::close(file);
  return read;
}

}  // namespace tabiji
