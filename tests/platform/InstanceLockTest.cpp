// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemInstanceLock.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

namespace tekvino {
namespace {

// The lock helper in its own process, holding or refused.
class OtherCopy {
 public:
  // Blocks until the helper has printed its line, which it does after trying the lock, so the
  // outcome is settled once the constructor returns. If the helper does not start, the answer
  // stays empty and both Holds() and WasRefused() are false, failing a test that expects either.
  explicit OtherCopy(const std::filesystem::path& file) {
    process_.start(QStringLiteral(TEKVINO_LOCK_HOLDER), {QString::fromStdString(file)});
    process_.waitForReadyRead();
    answer_ = process_.readLine().trimmed();
  }
  ~OtherCopy() { Quit(); }

  bool Holds() const { return answer_ == "held"; }
  bool WasRefused() const { return answer_ == "refused"; }
  // Closing the helper's input ends its read loop, so it returns from main and destroys its lock
  // normally. Waiting for the exit makes sure the lock is free before the caller goes on. The
  // destructor calls this again after an explicit Quit or Kill, when the process has already
  // ended.
  void Quit() {
    process_.closeWriteChannel();
    process_.waitForFinished();
  }
  // The helper gets no chance to run destructors here, so the lock can only be freed by the
  // system.
  void Kill() {
    process_.kill();
    process_.waitForFinished();
  }

 private:
  QProcess process_;
  QByteArray answer_;
};

class InstanceLockTest : public testing::Test {
 protected:
  // Only names a path in the fresh folder; nothing exists there until a lock or a test creates it.
  std::filesystem::path LockFile() const {
    return std::filesystem::path(folder_.path().toStdString()) / "TEKVINO_MUTEX";
  }

  QTemporaryDir folder_;
};

TEST_F(InstanceLockTest, SecondLockRefusedWhileFirstHoldsAndFreeAfterRelease) {
  // The optional lets the test choose when the first lock is destroyed, without a nested scope.
  std::optional<SystemInstanceLock> first(std::in_place, LockFile());
  ASSERT_TRUE(first->TryAcquire());
  EXPECT_TRUE(first->TryAcquire()) << "the holder asking again";
  // A second object in the same process must be refused too. A lock owned by the process as a
  // whole, such as a classic fcntl lock, would let it through.
  EXPECT_FALSE(SystemInstanceLock(LockFile()).TryAcquire());

  first.reset();
  // This temporary gives the lock back at the end of the statement.
  EXPECT_TRUE(SystemInstanceLock(LockFile()).TryAcquire());
}

TEST_F(InstanceLockTest, ReleasedLockGoesToAnotherProcessWhileTheHolderStillRuns) {
  SystemInstanceLock lock(LockFile());
  ASSERT_TRUE(lock.TryAcquire());
  lock.Release();
  // The helper lives only for this statement and has quit before the next one runs.
  EXPECT_TRUE(OtherCopy(LockFile()).Holds());
  lock.Release();  // not held: nothing happens
}

TEST_F(InstanceLockTest, OtherProcessRefusedWhileWeHold) {
  SystemInstanceLock lock(LockFile());
  ASSERT_TRUE(lock.TryAcquire());
  EXPECT_TRUE(OtherCopy(LockFile()).WasRefused());
}

TEST_F(InstanceLockTest, RefusedWhileOtherProcessHoldsAndFreeOnceItEnds) {
  OtherCopy other(LockFile());
  // Without this check, a helper that never got the lock would make the refusal below meaningless.
  ASSERT_TRUE(other.Holds());
  EXPECT_FALSE(SystemInstanceLock(LockFile()).TryAcquire());

  other.Quit();
  EXPECT_TRUE(SystemInstanceLock(LockFile()).TryAcquire());
}

TEST_F(InstanceLockTest, FreeOnceHoldingProcessIsKilled) {
  OtherCopy other(LockFile());
  ASSERT_TRUE(other.Holds());

  // Unlike Quit, this leaves the helper no cleanup, as after a crash: a leftover lock file must
  // not keep the next copy out.
  other.Kill();
  EXPECT_TRUE(SystemInstanceLock(LockFile()).TryAcquire());
}

TEST_F(InstanceLockTest, RefusedWhereNoLockFileCanBeMade) {
  const std::filesystem::path inMissingFolder =
      LockFile().parent_path() / "missing" / "TEKVINO_MUTEX";
  EXPECT_FALSE(SystemInstanceLock(inMissingFolder).TryAcquire());

  // Someone else's link in the lock file's place is not followed.
  const std::filesystem::path target = LockFile().parent_path() / "elsewhere";
  // The link points at a file that does not exist. Opening it for creation would follow the link
  // and make `elsewhere`, so the absence of that file afterwards proves the link was left alone.
  std::filesystem::create_symlink(target, LockFile());
  EXPECT_FALSE(SystemInstanceLock(LockFile()).TryAcquire());
  EXPECT_FALSE(std::filesystem::exists(target));
}

struct DefaultFileCase {
  const char* name;
  // nullopt means unset and "" means set but empty; both are expected to lead to the temp folder.
  std::optional<std::string> runtimeFolder;
  std::string expected;  // {temp} stands for the temp folder, {uid} for the user's id
};

void PrintTo(const DefaultFileCase& test, std::ostream* out) { *out << test.name; }

// Only an absolute runtime folder is used. In the temp folder, which users share, the name also
// carries the user's id to keep their locks apart.
const DefaultFileCase kDefaultFileCases[] = {
    {"InRuntimeFolder", "/run/user/1234", "/run/user/1234/TEKVINO_MUTEX"},
    {"InTempFolderWithoutRuntimeFolder", std::nullopt, "{temp}/TEKVINO_MUTEX-{uid}"},
    {"InTempFolderWhenRuntimeFolderIsEmpty", "", "{temp}/TEKVINO_MUTEX-{uid}"},
    {"InTempFolderWhenRuntimeFolderIsRelative", "run/user", "{temp}/TEKVINO_MUTEX-{uid}"},
};

class DefaultFileTest : public testing::TestWithParam<DefaultFileCase> {
 protected:
  void SetUp() override {
    // Copies the text, because the pointer from getenv may no longer be valid once setenv changes
    // the variable.
    if (const char* saved = std::getenv("XDG_RUNTIME_DIR")) saved_ = saved;
  }
  // Runs after a failed test as well, so later tests see the old value. A variable that was unset
  // is unset again rather than left empty.
  void TearDown() override {
    if (saved_) {
      setenv("XDG_RUNTIME_DIR", saved_->c_str(), 1);
    } else {
      unsetenv("XDG_RUNTIME_DIR");
    }
  }

  std::optional<std::string> saved_;
};

TEST_P(DefaultFileTest, NamesThePerUserLockFile) {
  const DefaultFileCase& test = GetParam();
  if (test.runtimeFolder) {
    setenv("XDG_RUNTIME_DIR", test.runtimeFolder->c_str(), 1);
  } else {
    unsetenv("XDG_RUNTIME_DIR");
  }
  std::string expected = test.expected;
  const std::string temp = std::filesystem::temp_directory_path().string();
  // 6 is the length of "{temp}". A trailing slash is dropped because the pattern brings its own:
  // "/tmp/" becomes "/tmp" and gives /tmp/TEKVINO_MUTEX-{uid}.
  if (const auto at = expected.find("{temp}"); at != std::string::npos) {
    expected.replace(at, 6, temp.ends_with('/') ? temp.substr(0, temp.size() - 1) : temp);
  }
  if (const auto at = expected.find("{uid}"); at != std::string::npos) {
    expected.replace(at, 5, std::to_string(getuid()));
  }

  // Both sides are normalised, so that doubled slashes or dots in the temp path do not count as a
  // difference.
  EXPECT_EQ(SystemInstanceLock::DefaultFile().lexically_normal(),
            std::filesystem::path(expected).lexically_normal());
}

INSTANTIATE_TEST_SUITE_P(InstanceLock, DefaultFileTest, testing::ValuesIn(kDefaultFileCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tekvino
