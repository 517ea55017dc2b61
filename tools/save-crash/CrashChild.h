#pragma once

#include <cstdint>
#include <string>

namespace tabiji::crash {

// The child: starts the game on the save at `path` (new or resumed) and plays
// random actions until it is killed. Before each action's commit it writes
// "pending <fingerprint>" to `reportFd`, after it "done <fingerprint>"; the
// start-up reports "done" too.
[[noreturn]] void RunChild(const std::string& path, uint32_t seed, int reportFd);

}  // namespace tabiji::crash
