// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemUrlOpener.h"

#include <QTest>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/support/FakeDesktopOpener.h"

namespace tekvino {
namespace {

// Checks which feed links reach the desktop's opener and what the caller is told about each. A
// table pairs raw links with the exact address expected to be opened, or with nothing.
// FakeDesktopOpener takes the desktop's place and records what it was asked, so it must exist
// before a link is opened. OpenAndWait turns the opener's callback into a return value, which the
// tests compare with the record or with the status the fake was given.
struct OpenCase {
  const char* name;
  std::string link;   // Windows-1250, as feeds deliver it to the engine
  QByteArray opened;  // the address handed to the browser, encoded; empty: nothing opened
};

void PrintTo(const OpenCase& test, std::ostream* out) { *out << test.name; }

const OpenCase kOpenCases[] = {
    {"OpensHttp", "http://example.com/news/1", "http://example.com/news/1"},
    {"OpensHttpsWithQuery", "https://example.com/a?b=1&c=2", "https://example.com/a?b=1&c=2"},
    {"OpensUpperCaseScheme", "HTTP://Example.COM/Page", "http://example.com/Page"},
    {"OpensLinkWrappedInLineBreaks", "\r\n   https://example.com/a \n", "https://example.com/a"},
    {"OpensPolishLettersAsUtf8", "http://example.com/za\xbf\xf3\xb3\xe6",
     "http://example.com/za%C5%BC%C3%B3%C5%82%C4%87"},
    {"IgnoresFtp", "ftp://example.com/file", ""},
    {"IgnoresLocalFile", "file:///etc/passwd", ""},
    {"IgnoresMail", "mailto:someone@example.com", ""},
    {"IgnoresScript", "javascript:alert(1)", ""},
    {"IgnoresData", "data:text/html,<b>x</b>", ""},
    {"IgnoresAddressWithoutScheme", "www.example.com/page", ""},
    {"IgnoresHttpWithoutHost", "http://", ""},
    {"IgnoresEmptyLink", "", ""},
    {"IgnoresLinkWithBlankInside", "http://example.com/a b", ""},
    {"IgnoresLinkWithTabInside", "http://example.com/a\tb", ""},
    {"IgnoresLinkWithLineBreakInside", "http://example.com/a\nhttp://evil.example/", ""},
    {"IgnoresLinkWithControlCharacter", "http://example.com/\x01a", ""},
    {"IgnoresLinkWithDelete",
     "http://example.com/\x7F"
     "a",
     ""},
    {"IgnoresLinkWithAByteThatIsNoCharacter",
     "http://example.com/\x81"
     "a",
     ""},
    {"IgnoresLinkWithAnotherByteThatIsNoCharacter", "http://example.com/a\x98", ""},
};

// The desktop's answer for one address.
UrlOpener::Outcome OpenAndWait(const std::string& link) {
  std::optional<UrlOpener::Outcome> outcome;
  // The opener is a temporary that is gone after this statement, while the answer may come later,
  // so the callback must not depend on the opener staying alive.
  SystemUrlOpener().Open(link, [&](UrlOpener::Outcome answer) { outcome = answer; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 5000)) << link;
  // A timeout also yields kFailed, which the failure test expects, but the check above has already
  // marked that test as failed.
  return outcome.value_or(UrlOpener::Outcome::kFailed);
}

class UrlOpenerTest : public testing::TestWithParam<OpenCase> {};

TEST_P(UrlOpenerTest, HandsOnlyWebAddressesToTheDesktop) {
  const OpenCase& test = GetParam();
  const FakeDesktopOpener desktop(0);

  const UrlOpener::Outcome outcome = OpenAndWait(test.link);

  if (test.opened.isEmpty()) {
    EXPECT_EQ(outcome, UrlOpener::Outcome::kNotWebAddress);
    // value(0) gives an empty string when the list is empty, so building the message does not
    // index past its end.
    EXPECT_TRUE(desktop.Asked().isEmpty()) << desktop.Asked().value(0).toStdString();
  } else {
    EXPECT_EQ(outcome, UrlOpener::Outcome::kHandedOver);
    // Comparing whole lists also catches an address that was handed over twice.
    EXPECT_EQ(desktop.Asked(), QStringList{QString::fromLatin1(test.opened)});
  }
}

INSTANTIATE_TEST_SUITE_P(UrlOpener, UrlOpenerTest, testing::ValuesIn(kOpenCases),
                         [](const auto& info) { return std::string(info.param.name); });

// No browser set up: the real xdg-open ends with 3 or 4, and without it nothing can open.
TEST(UrlOpenerFailureTest, SaysWhenTheDesktopCouldNotOpenTheAddress) {
  // The address is a valid one, so kFailed can only come from the desktop's side. The empty
  // optional is the case without an opener and is printed as -1.
  for (const std::optional<int> status :
       {std::optional<int>(3), std::optional<int>(4), std::optional<int>()}) {
    const FakeDesktopOpener desktop(status);
    EXPECT_EQ(OpenAndWait("https://example.com/news/1"), UrlOpener::Outcome::kFailed)
        << status.value_or(-1);
  }
}

}  // namespace
}  // namespace tekvino
