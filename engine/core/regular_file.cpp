/*
 * Opens and reads files through one helper that checks the kind of entry by path and again on the
 * open descriptor. ReadRegularFile and OpenRegularFile both go through OpenRegular, which gives
 * them a descriptor or -1 with a message in error. From then on the caller owns the descriptor,
 * and each error return after a successful open closes it first.
 */
#include "engine/core/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

namespace engine {
namespace {

const char* KindName(std::filesystem::file_type type) {
  using std::filesystem::file_type;
  switch (type) {
    case file_type::directory:
      return "is a folder, not a file";
    case file_type::fifo:
      return "is a named pipe, not a file";
    case file_type::socket:
      return "is a socket, not a file";
    case file_type::block:
    case file_type::character:
      return "is a device, not a file";
    default:
      return "is not a regular file";
  }
}

// Maps a stat mode to the file_type values, so the check on the descriptor words its reasons like
// the check on the path.
const char* ModeKind(mode_t mode) {
  if (S_ISDIR(mode)) return KindName(std::filesystem::file_type::directory);
  if (S_ISFIFO(mode)) return KindName(std::filesystem::file_type::fifo);
  if (S_ISSOCK(mode)) return KindName(std::filesystem::file_type::socket);
  // Both device kinds share one text in KindName, so either value serves here.
  if (S_ISCHR(mode) || S_ISBLK(mode)) return KindName(std::filesystem::file_type::character);
  return KindName(std::filesystem::file_type::unknown);
}

// Opens path with flags plus O_NONBLOCK, checks that it is a regular file
// and makes it blocking again; -1 with error set on failure.
int OpenRegular(const std::filesystem::path& path, int flags, std::string& error) {
  if (std::string why = NotARegularFile(path); !why.empty()) {
    error = why;
    return -1;
  }
  // O_NONBLOCK keeps open from waiting for the other end of a named pipe, and O_CLOEXEC keeps the
  // descriptor out of programs started by exec. The mode 0644, reduced by the umask, matters only
  // when O_CREAT makes a new file.
  const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return -1;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    error = ModeKind(info.st_mode);
    ::close(fd);
    return -1;
  }
  const int status = ::fcntl(fd, F_GETFL);
  // Clears just this flag, so others such as O_APPEND stay set.
  if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
  return fd;
}

}  // namespace

std::string NotARegularFile(const std::filesystem::path& path) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  // Tested before ec because a missing entry can also set ec, yet absence must pass for files
  // about to be created.
  if (status.type() == std::filesystem::file_type::not_found) return {};
  if (ec) return "cannot be examined: " + ec.message();
  if (status.type() == std::filesystem::file_type::regular) return {};
  return KindName(status.type());
}

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    error = "no such file";
    return std::nullopt;
  }
  const int fd = OpenRegular(path, O_RDONLY, error);
  if (fd < 0) return std::nullopt;
  std::string text;
  char buffer[65536];
  for (;;) {
    // A read may return less than the buffer holds, so only 0 means end of file. A call
    // interrupted by a signal (EINTR) matches no branch below and is repeated.
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n > 0) {
      text.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR) {
      error = std::strerror(errno);
      ::close(fd);
      return std::nullopt;
    }
  }
  ::close(fd);
  return text;
}

std::FILE* OpenRegularFile(const std::filesystem::path& path, const char* mode,
                           std::string& error) {
  const std::string_view m(mode);
  // Only the first letter of mode picks the flags: "ab" acts like "a", and anything but 'a' or 'w'
  // opens for reading.
  int flags = O_RDONLY;
  if (m.starts_with('a')) {
    flags = O_WRONLY | O_CREAT | O_APPEND;
  } else if (m.starts_with('w')) {
    flags = O_WRONLY | O_CREAT | O_TRUNC;
  }
  // O_TRUNC is applied only once the file is known to be regular.
  const int fd = OpenRegular(path, flags & ~O_TRUNC, error);
  if (fd < 0) return nullptr;
  // fdopen does not truncate, even for "w", so this call is what empties an existing file.
  if ((flags & O_TRUNC) != 0 && ::ftruncate(fd, 0) != 0) {
    error = std::strerror(errno);
    ::close(fd);
    return nullptr;
  }
  // On success the FILE takes over fd, and fclose closes it; on failure fd still has to be closed
  // here.
  std::FILE* file = ::fdopen(fd, mode);
  if (!file) {
    error = std::strerror(errno);
    ::close(fd);
  }
  return file;
}

}  // namespace engine
