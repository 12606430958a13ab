// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemInstanceChannel.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/platform/QStringPrinter.h"
#include "tests/support/ScopedEnvironment.h"

namespace tekvino {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

// Checks the channel over which a later start of the program asks the running copy to open its
// menu. Each fixture test gets a fresh socket path and a counter of arrived requests: it lets
// channel_ listen, sends by SendShowMenu, a bare QLocalSocket or a helper process, and then waits
// for the counter. Sockets made by hand play a copy that is stuck or has died. Listen has to come
// before a send that is meant to arrive, and the waits process Qt events, so the channel can work
// in the test's own thread. Two parameterised suites cover unwanted messages and the default
// socket name.
constexpr int kPatienceMs = 3000;

// A socket bound to `path` by hand, listening with the given backlog but never taking anyone.
class ForeignSocket {
 public:
  // Without a backlog the socket is bound but never listens, so connecting to it is refused even
  // though its file exists.
  ForeignSocket(const QString& path, std::optional<int> backlog) {
    descriptor_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    std::memcpy(address.sun_path, name.constData(), name.size());
    ::bind(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    if (backlog) ::listen(descriptor_, *backlog);
  }
  // Closing does not unlink the path: the socket file stays on disk, which is what
  // LeaveStaleSocket relies on when its temporary ends.
  ~ForeignSocket() { ::close(descriptor_); }
  ForeignSocket(const ForeignSocket&) = delete;
  ForeignSocket& operator=(const ForeignSocket&) = delete;

 private:
  int descriptor_ = -1;
};

// The socket file a copy that died leaves behind: nobody listens on it any more.
void LeaveStaleSocket(const QString& path) { ForeignSocket(path, std::nullopt); }

class InstanceChannelTest : public testing::Test {
 protected:
  void SetUp() override {
    QObject::connect(&channel_, &InstanceChannel::menuRequested, [this] { ++requests_; });
  }

  QString Name() const { return folder_.filePath(u"tekvino.socket"_s); }

  // Returns as soon as the count is reached, with kPatienceMs only as the upper limit. More
  // requests than `count` also satisfy it, so a test that cares about extra ones must compare
  // requests_ itself.
  bool WaitForRequests(int count) {
    return QTest::qWaitFor([&] { return requests_ >= count; }, kPatienceMs);
  }

  // Must stay declared before channel_, whose initialiser calls Name() and so reads this folder.
  // Members go in reverse order, so the channel is also gone before its folder is deleted.
  QTemporaryDir folder_;
  SystemInstanceChannel channel_{Name()};
  int requests_ = 0;
};

TEST_F(InstanceChannelTest, ShowMenuRequestArrivesOnce) {
  ASSERT_TRUE(channel_.Listen());

  EXPECT_TRUE(SystemInstanceChannel::SendShowMenu(Name()));
  ASSERT_TRUE(WaitForRequests(1));
  QSignalSpy more(&channel_, &InstanceChannel::menuRequested);
  // wait() returns false when no signal came within 100 ms, so a request reported twice would show
  // up here.
  EXPECT_FALSE(more.wait(100));
  EXPECT_EQ(requests_, 1);
}

TEST_F(InstanceChannelTest, EveryRequestArrives) {
  ASSERT_TRUE(channel_.Listen());

  for (int request = 0; request < 3; ++request) {
    EXPECT_TRUE(SystemInstanceChannel::SendShowMenu(Name()));
  }
  EXPECT_TRUE(WaitForRequests(3));
}

TEST_F(InstanceChannelTest, RequestFromAnotherProcessArrives) {
  ASSERT_TRUE(channel_.Listen());

  QProcess sender;
  sender.start(QStringLiteral(TEKVINO_SHOW_MENU_SENDER), {Name()});
  // Blocks without running this thread's event loop, so the sender has to finish before any event
  // is handled here. WaitForRequests below then lets the request through.
  ASSERT_TRUE(sender.waitForFinished(kPatienceMs));
  EXPECT_EQ(sender.exitCode(), 0);
  EXPECT_TRUE(WaitForRequests(1));
}

TEST_F(InstanceChannelTest, AnotherProcessFindsNoOneWithoutServer) {
  QProcess sender;
  sender.start(QStringLiteral(TEKVINO_SHOW_MENU_SENDER), {Name()});
  ASSERT_TRUE(sender.waitForFinished(kPatienceMs));
  // The sender exits with 1 when SendShowMenu fails and with 2 on a wrong argument count, so the
  // exact value shows that the call itself was made.
  EXPECT_EQ(sender.exitCode(), 1);
}

TEST_F(InstanceChannelTest, OnlyTheUserMayConnect) {
  ASSERT_TRUE(channel_.Listen());

  const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                    QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
  // Masks the file's permissions with the six group and other bits; a single one left over fails
  // the test.
  EXPECT_EQ(QFile::permissions(Name()) & others, QFile::Permissions());
}

TEST_F(InstanceChannelTest, SilentClientIsDroppedWithoutHoldingOthersUp) {
  ASSERT_TRUE(channel_.Listen());
  QLocalSocket silent;
  silent.connectToServer(Name());
  ASSERT_TRUE(silent.waitForConnected(kPatienceMs));

  ASSERT_TRUE(SystemInstanceChannel::SendShowMenu(Name()));
  ASSERT_TRUE(WaitForRequests(1));
  // Has to be checked before the next wait, during which the silent client is expected to be
  // dropped.
  EXPECT_EQ(silent.state(), QLocalSocket::ConnectedState) << "served while the silent one waits";

  // The channel must hang up by itself within kPatienceMs, so its own time limit for silent
  // clients has to stay below 3000 ms.
  EXPECT_TRUE(QTest::qWaitFor([&] { return silent.state() == QLocalSocket::UnconnectedState; },
                              kPatienceMs));
  EXPECT_EQ(requests_, 1);
}

TEST_F(InstanceChannelTest, SendWithoutServerFailsAtOnce) {
  QElapsedTimer clock;
  clock.start();
  // Allowing 5 s but demanding an answer in under 1 s tells an immediate failure from a limit that
  // ran out.
  EXPECT_FALSE(SystemInstanceChannel::SendShowMenu(Name(), 5s));
  EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(InstanceChannelTest, SendToStaleSocketFailsAtOnce) {
  LeaveStaleSocket(Name());
  ASSERT_TRUE(QFile::exists(Name()));

  QElapsedTimer clock;
  clock.start();
  EXPECT_FALSE(SystemInstanceChannel::SendShowMenu(Name(), 5s));
  EXPECT_LT(clock.elapsed(), 1000);
}

TEST_F(InstanceChannelTest, SendToCopyThatTakesNoOneGivesUpInTime) {
  // A backlog of 0 can still let a connection queue up, so one client may not fill it; the four
  // below are there to do so.
  const ForeignSocket frozen(Name(), 0);
  // The clients are kept alive until the test ends, as destroying one would close its connection.
  // QLocalSocket cannot be copied or moved, hence the pointers.
  std::vector<std::unique_ptr<QLocalSocket>> queue;
  for (int client = 0; client < 4; ++client) {
    queue.push_back(std::make_unique<QLocalSocket>());
    queue.back()->connectToServer(Name());
  }

  QElapsedTimer clock;
  clock.start();
  // The result is left unchecked; only the time counts, with 2000 ms leaving slack over the 300 ms
  // limit on a busy machine.
  SystemInstanceChannel::SendShowMenu(Name(), 300ms);
  EXPECT_LT(clock.elapsed(), 2000);
}

TEST_F(InstanceChannelTest, ListenReplacesStaleSocket) {
  LeaveStaleSocket(Name());

  // Binding to a path that already exists fails, so Listen has to get the leftover file out of the
  // way first.
  ASSERT_TRUE(channel_.Listen());
  EXPECT_TRUE(SystemInstanceChannel::SendShowMenu(Name()));
  EXPECT_TRUE(WaitForRequests(1));
}

TEST_F(InstanceChannelTest, ListenFailsWhereNoSocketCanBeMade) {
  SystemInstanceChannel nowhere(folder_.filePath(u"missing/tekvino.socket"_s));
  EXPECT_FALSE(nowhere.Listen());
}

TEST_F(InstanceChannelTest, CloseFreesTheNameForASuccessor) {
  ASSERT_TRUE(channel_.Listen());
  channel_.Close();
  EXPECT_FALSE(QFile::exists(Name()));
  EXPECT_FALSE(SystemInstanceChannel::SendShowMenu(Name()));

  SystemInstanceChannel successor(Name());
  int successorRequests = 0;
  QObject::connect(&successor, &InstanceChannel::menuRequested, [&] { ++successorRequests; });
  ASSERT_TRUE(successor.Listen());
  EXPECT_TRUE(SystemInstanceChannel::SendShowMenu(Name()));
  EXPECT_TRUE(QTest::qWaitFor([&] { return successorRequests == 1; }, kPatienceMs));
  // The closed channel's counter stays at zero, so the request went to the successor alone.
  EXPECT_EQ(requests_, 0);
}

TEST_F(InstanceChannelTest, ListeningAgainKeepsListening) {
  ASSERT_TRUE(channel_.Listen());
  ASSERT_TRUE(channel_.Listen());

  EXPECT_TRUE(SystemInstanceChannel::SendShowMenu(Name()));
  EXPECT_TRUE(WaitForRequests(1));
}

// `name` becomes part of the GoogleTest name, so it must be unique and made of letters and digits.
struct UnwantedCase {
  const char* name;
  QByteArray message;
};

void PrintTo(const UnwantedCase& test, std::ostream* out) { *out << test.name; }

// Near misses of "show-menu\n" that must count as no request at all: two valid lines in one
// message give 0, not 2. Binary passes its length, 4 + 1 + 4 + 1 + 2 = 12 bytes, because the array
// would otherwise end at the embedded zero. LongLine has 9 + 100 + 1 = 110 bytes, and Flood never
// ends its line.
const UnwantedCase kUnwantedCases[] = {
    {"OtherWord", "hide-menu\n"},
    {"CapitalLetters", "SHOW-MENU\n"},
    {"BlankBefore", " show-menu\n"},
    {"WindowsLineEnd", "show-menu\r\n"},
    {"NoLineEnd", "show-menu"},
    {"EmptyLine", "\n"},
    {"TwoRequestsAtOnce", "show-menu\nshow-menu\n"},
    {"MoreAfterTheRequest", "show-menu\nand more"},
    {"Binary", QByteArray("show\0menu\n\xff\xfe", 12)},
    {"LongLine", "show-menu" + QByteArray(100, ' ') + "\n"},
    {"Flood", QByteArray(100000, 'x')},
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second testing::Test
// beside the one from InstanceChannelTest.
class UnwantedMessageTest : public InstanceChannelTest,
                            public testing::WithParamInterface<UnwantedCase> {};

TEST_P(UnwantedMessageTest, IsDroppedWithoutARequest) {
  ASSERT_TRUE(channel_.Listen());
  QLocalSocket client;
  client.connectToServer(Name());
  ASSERT_TRUE(client.waitForConnected(kPatienceMs));

  client.write(GetParam().message);
  EXPECT_TRUE(QTest::qWaitFor([&] { return client.state() == QLocalSocket::UnconnectedState; },
                              kPatienceMs))
      << "the channel hangs up";
  // Checked after the hang-up, when the channel has finished with this client, so the zero is not
  // merely early.
  EXPECT_EQ(requests_, 0);

  EXPECT_TRUE(SystemInstanceChannel::SendShowMenu(Name())) << "and still listens";
  EXPECT_TRUE(WaitForRequests(1));
}

INSTANTIATE_TEST_SUITE_P(InstanceChannel, UnwantedMessageTest, testing::ValuesIn(kUnwantedCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct DefaultNameCase {
  const char* name;
  // nullopt leaves the variable unset, which is a different case from setting it to some text.
  std::optional<QByteArray> runtimeFolder;
  QString expected;  // {temp} stands for the temp folder, {uid} for the user's id
};

void PrintTo(const DefaultNameCase& test, std::ostream* out) { *out << test.name; }

const DefaultNameCase kDefaultNameCases[] = {
    {"InRuntimeFolder", "/run/user/1234", u"/run/user/1234/tekvino.socket"_s},
    {"InTempFolderWithoutRuntimeFolder", std::nullopt, u"{temp}/tekvino-{uid}.socket"_s},
    {"InTempFolderWhenRuntimeFolderIsRelative", "run/user", u"{temp}/tekvino-{uid}.socket"_s},
};

class DefaultNameTest : public testing::TestWithParam<DefaultNameCase> {};

TEST_P(DefaultNameTest, NamesTheSocketBesideTheInstanceLock) {
  // Has to live until DefaultName() is called below, which is when the variable matters.
  const ScopedEnvironment runtime{{"XDG_RUNTIME_DIR", GetParam().runtimeFolder}};
  QString expected = GetParam().expected;
  // The temp folder and user id are known only at run time. With /tmp and id 1000 the pattern
  // becomes /tmp/tekvino-1000.socket; a case without placeholders passes through unchanged.
  expected.replace(u"{temp}"_s, QDir::cleanPath(QDir::tempPath()))
      .replace(u"{uid}"_s, QString::number(getuid()));
  EXPECT_EQ(QDir::cleanPath(SystemInstanceChannel::DefaultName()), expected);
}

INSTANTIATE_TEST_SUITE_P(InstanceChannel, DefaultNameTest, testing::ValuesIn(kDefaultNameCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tekvino
