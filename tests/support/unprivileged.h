#pragma once
// Runs code in a child process that the file permissions apply to. Tests of
// folders that cannot be written need it when they run as root, for whom
// every folder is writable: the child then takes the "nobody" user.

#include <functional>
#include <string>

namespace engine::testing {

// The exit status of body() run in a forked child (as nobody when the test
// runs as root); -1 when the child could not be started or was killed.
int RunUnprivileged(const std::function<int()>& body);

// Makes path and every folder above it up to the root searchable by
// everyone, so that the unprivileged child can reach it.
void OpenToEveryone(const std::string& path);

}  // namespace engine::testing
