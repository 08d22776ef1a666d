/*
 * Runs a function in a forked child without root's rights and hands its result back as an exit
 * status.
 */
#include "tests/support/unprivileged.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace engine::testing {

int RunUnprivileged(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    constexpr uid_t kNobody = 65534;
    // The group changes first, because after setuid the process may no longer change it.
    if (::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) ::_exit(99);
    ::_exit(body());
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return -1;
  // An exit status keeps 8 bits: a body returning 256 reads as 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void OpenToEveryone(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  // Walks up from path itself and stops before the root.
  for (fs::path p = fs::absolute(path); !p.empty() && p != p.root_path(); p = p.parent_path()) {
    const fs::file_status status = fs::status(p, ec);
    if (ec) return;
    fs::permissions(p,
                    fs::is_directory(status) ? fs::perms::others_exec | fs::perms::others_read
                                             : fs::perms::others_read,
                    fs::perm_options::add, ec);
  }
}

}  // namespace engine::testing
