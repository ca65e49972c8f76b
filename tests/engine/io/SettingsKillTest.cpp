// Durability: a child process saves the settings in a loop and is killed (SIGKILL) at random
// moments; after every kill the store must open undamaged and hold one whole generation of
// values, the last one the child reported saved or the one it was saving when it died.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "engine/base/Log.h"
#include "engine/io/SettingsStore.h"
#include "tests/engine/io/TempFolder.h"

namespace engine {
namespace {

constexpr int kKeys = 24;

std::string ValueFor(int generation, int key) {
  // Large enough that a save spans several writes, so kills land inside them.
  return std::to_string(generation) + ":" + std::to_string(key) + ":" +
         std::string(1500, static_cast<char>('a' + (generation + key) % 26));
}

[[noreturn]] void SaveForever(const std::filesystem::path& file, int reportFd) {
  SettingsStore store(file);
  int generation = store.GetInt("generation");
  while (true) {
    ++generation;
    store.SetInt("generation", generation);
    for (int k = 0; k < kKeys; ++k)
      store.SetString("key" + std::to_string(k), ValueFor(generation, k));
    if (!store.Save()) ::_exit(3);
    if (::write(reportFd, &generation, sizeof generation) != sizeof generation) ::_exit(4);
  }
}

TEST(SettingsStoreDurability, SurvivesSigkillAtRandomMomentsWhileSaving) {
  testing::TempFolder dir;
  const auto file = dir / "settings.txt";
  std::mt19937 random(20261230);
  std::uniform_int_distribution<int> delayMicros(0, 15000);
  int committed = 0;  // the generation the store is known to hold
  int killedMidSave = 0;

  for (int round = 0; round < 40; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      SaveForever(file, fds[1]);
    }
    ::close(fds[1]);
    // Start the clock once the child is saving, so that every kill lands in the loop.
    int reported = committed;
    ASSERT_EQ(::read(fds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
    ::usleep(static_cast<useconds_t>(delayMicros(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child ended by itself with " << WEXITSTATUS(status);

    for (int g; ::read(fds[0], &g, sizeof g) == sizeof g;) reported = g;
    ::close(fds[0]);

    LogCapture log;
    SettingsStore store(file);
    EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
    const int generation = store.GetInt("generation");
    // Either what was last reported, or the save that completed just before the kill.
    EXPECT_TRUE(generation == reported || generation == reported + 1)
        << "store holds " << generation << ", child reported " << reported;
    killedMidSave += generation == reported + 1;
    if (generation > 0) {
      for (int k = 0; k < kKeys; ++k) {
        ASSERT_EQ(store.GetString("key" + std::to_string(k)), ValueFor(generation, k)) << k;
      }
    }
    committed = generation;
  }
  EXPECT_GE(committed, 40);  // every round saved at least once before its kill
  RecordProperty("killed_between_rename_and_report", killedMidSave);
}

}  // namespace
}  // namespace engine
