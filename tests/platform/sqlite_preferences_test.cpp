/*
 * Checks that preferences written to a database file come back with their value and type, even
 * after a kill, a full disk or damage to the file. Most checks write with one object and read with
 * a new one on the same path, so the value has to come from the disk. The death tests write in a
 * child process that kills itself, and the parent then opens what is left.
 */
#include "platform/desktop/sqlite_preferences.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "support/temp_folder.h"

namespace coloring {
namespace {

class SqlitePreferencesTest : public testing::Test {
 protected:
  TempFolder folder;
  std::string path = folder.Path("store");
};

TEST_F(SqlitePreferencesTest, KeepsEachValueWithItsTypeBetweenRuns) {
  // The length is given because the text holds a zero byte, at which it would otherwise end: 30
  // characters, the zero and the two bytes of "é" make 33.
  const std::string awkward("'); DROP TABLE preferences; --\0é", 33);
  {
    SqlitePreferences preferences(path);
    preferences.SetInt("int", -2'000'000'000);
    preferences.SetFloat("float", 44260.1f);
    preferences.SetFloat("whole float", 3);
    // Looks like a number but has to stay a string.
    preferences.SetString("digits", "637505500290000000");
    preferences.SetString("empty", "");
    preferences.SetString(awkward, awkward);
    preferences.SetString("retyped", "text");
    preferences.SetInt("retyped", 0);
    preferences.SetInt("deleted", 1);
    preferences.DeleteKey("deleted");
  }
  {
    SqlitePreferences preferences(path);
    EXPECT_EQ(preferences.GetInt("int"), -2'000'000'000);
    EXPECT_EQ(preferences.GetFloat("float"), 44260.1f);
    EXPECT_EQ(preferences.GetFloat("whole float"), 3);
    EXPECT_EQ(preferences.GetString("digits"), "637505500290000000");
    EXPECT_EQ(preferences.GetString("empty", "absent"), "");
    EXPECT_EQ(preferences.GetString(awkward), awkward);
    // The default of 7 tells a stored 0 from a missing value. For the float 3 the default does
    // come back, as a value is not converted to another type even where it would fit.
    EXPECT_EQ(preferences.GetInt("retyped", 7), 0);
    EXPECT_EQ(preferences.GetInt("whole float", 7), 7);
    EXPECT_FALSE(preferences.HasKey("deleted"));
    // Keys differ by case.
    EXPECT_FALSE(preferences.HasKey("INT"));
    preferences.DeleteAll();
  }
  EXPECT_FALSE(SqlitePreferences(path).HasKey("int"));
}

using SqlitePreferencesDeathTest = SqlitePreferencesTest;

TEST_F(SqlitePreferencesDeathTest, ASetSurvivesAKillRightAfterIt) {
  const auto setAndDie = [&] {
    SqlitePreferences preferences(path);
    preferences.SetInt("last", 42);
    // No destructor runs after this signal, so SetInt itself must have handed the value to the
    // system.
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(setAndDie(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(SqlitePreferences(path).GetInt("last"), 42);
}

TEST_F(SqlitePreferencesDeathTest, WhatAFullDiskRefusedIsStoredByTheNextSave) {
  const auto setOnAFullDisk = [&] {
    SqlitePreferences preferences(path);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Lowers just the soft limit, because an ordinary process could not raise the hard one again.
    const rlimit full{.rlim_cur = 0, .rlim_max = roomy.rlim_max};
    // Writing past the limit raises this signal, which would end the process by default. Ignored,
    // it lets the write fail with an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    preferences.SetInt("refused", 1);
    setrlimit(RLIMIT_FSIZE, &roomy);
    // The limit is back to normal, and Save has to store the value that was refused before. The
    // kill after it rules out that the destructor did the work.
    preferences.Save();
    std::raise(SIGKILL);
  };
  EXPECT_EXIT(setOnAFullDisk(), testing::KilledBySignal(SIGKILL), "");
  EXPECT_EQ(SqlitePreferences(path).GetInt("refused"), 1);
}

TEST_F(SqlitePreferencesTest, ADamagedStoreIsSetAsideAndStartedAfresh) {
  {
    SqlitePreferences preferences(path);
    // Fills the file with enough entries for its second half to matter.
    for (int i = 0; i < 200; ++i) preferences.SetInt("key " + std::to_string(i), i);
  }
  const std::string sound = folder.Read("store");
  const std::string half = sound.substr(0, sound.size() / 2);
  // In turn a file that is no database, one that breaks off halfway, and one of about the full
  // length whose second half is overwritten.
  for (const std::string& damaged : {std::string("not a database"), half, half + std::string(half.size(), '\xAB')}) {
    folder.Write("store", damaged);
    {
      SqlitePreferences preferences(path);
      EXPECT_FALSE(preferences.HasKey("key 0"));
      preferences.SetInt("fresh", 1);
    }
    EXPECT_EQ(SqlitePreferences(path).GetInt("fresh"), 1);
    // The damaged bytes are kept beside the store, and each round replaces those of the round
    // before.
    EXPECT_EQ(folder.Read("store.damaged"), damaged);
  }
}

}  // namespace
}  // namespace coloring
