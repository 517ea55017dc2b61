// Kills a child process that plays the game at random moments, many times, and
// checks the save after each kill. See CMakeLists.txt for the flags.
#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "CrashChild.h"
#include "SaveState.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/save/SqliteSaveStore.h"
#include "save/SaveMgr.h"
#include "scene/GameScene.h"

namespace {

namespace fs = std::filesystem;
using namespace tabiji;

// Totals over all kills. crashes, damaged and torn make the run fail; inFlight is a permitted
// outcome. One kill can add to both torn and damaged, since the two checks are independent.
struct Counts {
  int kills = 0;
  int actions = 0;  // completed in all children together
  int crashes = 0;
  int damaged = 0;
  int torn = 0;
  int inFlight = 0;  // kills whose action in flight had landed
};

// Reads whole lines from the child until `until`; keeps the last two fingerprints.
void Follow(int fd, std::chrono::steady_clock::time_point until, std::string& buffer,
            std::string& done, std::string& pending, int& actions) {
  while (std::chrono::steady_clock::now() < until) {
    char chunk[4096];
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n <= 0) {
      // The read end does not block, so EAGAIN only means that the pipe is empty for now. A result
      // of 0 means that the write end is closed.
      if (n < 0 && errno == EAGAIN) {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        continue;
      }
      return;  // the child is gone
    }
    buffer.append(chunk, static_cast<size_t>(n));
    // Takes out complete lines and leaves the rest for the next read or the next call. With "done
    // 12\npend" in the buffer, done becomes "12" and "pend" waits for its ending.
    for (size_t end; (end = buffer.find('\n')) != std::string::npos; buffer.erase(0, end + 1)) {
      std::string line = buffer.substr(0, end);
      if (line.rfind("done ", 0) == 0) {
        done = line.substr(5);
        ++actions;
      } else if (line.rfind("pending ", 0) == 0) {
        pending = line.substr(8);
      }
    }
  }
}

// Opens the save as the next start would, and checks it.
void Check(const std::string& path, const std::string& done, const std::string& pending,
           Counts& counts) {
  engine::LogCapture quiet;
  try {
    auto store = std::make_shared<engine::SqliteSaveStore>(path);
    // Taken before the game starts on this store, because a start may write to it and hide what
    // the kill left behind.
    std::string now = std::to_string(crash::Fingerprint(crash::ReadAll(*store)));
    // The kill fell between the commit and its "done" line: the file already holds the pending
    // state, which is a whole action and so no error.
    if (now != done && now == pending) ++counts.inFlight;
    if (now != done && now != pending) {
      ++counts.torn;
      std::fprintf(stderr, "kill %d: the save is neither the last action nor the one in flight\n",
                   counts.kills);
    }
    engine::Scene scene;
    GameSceneOptions options;
    options.store = store;
    BuildGameScene(scene, options);
    scene.Tick(1.0f / 30.0f);
    SaveMgr& save = *SaveMgr::Instance();
    std::string why;
    // Read again after the game has started, to compare what the game holds in memory with what
    // the store holds. A difference means that an entry was not loaded as it was saved; keys that
    // the store lacks are skipped.
    auto stored = crash::ReadAll(*store);
    for (const auto& [key, value] : save.EncodeAll()) {
      if (stored.contains(key) && stored.at(key) != value) why += " " + key + " differs;";
    }
    for (const auto& entry : save.DamagedEntries())
      why += " " + entry.key + ": " + entry.reason + ";";
    if (store->LostRecentCommits()) why += " the log lost commits;";
    if (!why.empty()) {
      ++counts.damaged;
      std::fprintf(stderr, "kill %d: the save did not resume whole:%s\n", counts.kills,
                   why.c_str());
    }
  } catch (const std::exception& e) {
    // A store that throws while opening or starting counts as damaged, and the run goes on with
    // the next kill.
    ++counts.damaged;
    std::fprintf(stderr, "kill %d: the save does not open: %s\n", counts.kills, e.what());
  }
}

}  // namespace

int main(int argc, char** argv) {
  int kills = 30;
  uint32_t seed = 1;
  std::string folder;
  std::string childPath;
  // Flags come in pairs with their values, hence the step of two.
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string flag = argv[i];
    if (flag == "--kills") kills = std::atoi(argv[i + 1]);
    if (flag == "--seed") seed = static_cast<uint32_t>(std::atoll(argv[i + 1]));
    if (flag == "--folder") folder = argv[i + 1];
    if (flag == "--child") childPath = argv[i + 1];
  }
  // RunChild does not return, so everything below runs in the parent only.
  if (!childPath.empty()) crash::RunChild(childPath, seed, STDOUT_FILENO);

  bool ownFolder = folder.empty();
  if (ownFolder) {
    // mkdtemp replaces the X's in place, so it needs a writable string.
    std::string pattern = (fs::temp_directory_path() / "tabiji-crash-XXXXXX").string();
    folder = ::mkdtemp(pattern.data());
  }
  fs::create_directories(folder);
  // One file serves all kills: each child resumes the save that the one before it left.
  const std::string path = (fs::path(folder) / "save.db").string();
  std::mt19937 random(seed);
  Counts counts;
  auto started = std::chrono::steady_clock::now();
  for (int k = 0; k < kills; ++k) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return 2;
    pid_t child = ::fork();
    if (child == 0) {
      ::dup2(pipeFds[1], STDOUT_FILENO);
      ::close(pipeFds[0]);
      // Drawn in the forked copy, so the parent's generator does not move here. The parent's own
      // draw for the delay moves it on, and the next child gets a different seed.
      std::string childSeed = std::to_string(random());
      ::execl(argv[0], argv[0], "--child", path.c_str(), "--seed", childSeed.c_str(), nullptr);
      // Reached only if execl fails; the parent then counts a crash.
      std::_Exit(127);
    }
    ::close(pipeFds[1]);
    ::fcntl(pipeFds[0], F_SETFL, O_NONBLOCK);
    std::string buffer, done, pending;
    // Past the start-up (about 50 ms), then somewhere among the actions.
    auto until =
        std::chrono::steady_clock::now() + std::chrono::microseconds(20000 + random() % 150000);
    Follow(pipeFds[0], until, buffer, done, pending, counts.actions);
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    // Collects the lines that the child wrote before it died but that were still in the pipe.
    // Without this, done and pending could be older than the file, and a whole save would look
    // torn.
    Follow(pipeFds[0], std::chrono::steady_clock::now() + std::chrono::milliseconds(20), buffer,
           done, pending, counts.actions);
    ::close(pipeFds[0]);
    ++counts.kills;
    // Anything but our own SIGKILL, an exit included, means that the game stopped by itself. The
    // save is still checked afterwards.
    if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
      ++counts.crashes;
      std::fprintf(stderr, "kill %d: the child ended by itself (status %d)\n", k, status);
    }
    if (done.empty()) continue;  // killed before its start-up finished: nothing to compare
    Check(path, done, pending, counts);
  }
  double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf(
      "kills %d (%d after a commit not yet reported), actions completed %d, crashes %d, damaged "
      "stores %d, torn actions %d (%.1f s)\n",
      counts.kills, counts.inFlight, counts.actions, counts.crashes, counts.damaged, counts.torn,
      seconds);
  // A folder given with --folder is kept, so its save can be looked at afterwards.
  if (ownFolder) fs::remove_all(folder);
  return counts.crashes + counts.damaged + counts.torn == 0 ? 0 : 1;
}
