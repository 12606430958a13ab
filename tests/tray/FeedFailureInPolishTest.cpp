// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray/FeedFailureInPolish.h"

#include <gtest/gtest.h>

#include <ostream>

namespace tekvino {
namespace {

using Kind = FeedFailure::Kind;

// Local times, so the day does not depend on the machine's zone.
const QDateTime kToldAt(QDate(2026, 12, 17), QTime(12, 0));

// One row of the table below: a failure and the exact sentence it must be described with. Members
// of FeedFailure that a row does not name keep their defaults, so a row spells out only the kind
// and the values that matter to it. A new wording needs just a new row, as the test body is the
// same for all of them.
struct WordingCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores; GoogleTest refuses spaces and dashes.
  const char* name;
  // Some rows fill in detail to show that it is left out: a refused connection is worded without
  // "Connection refused", and malformed XML gives only its line and column. For TLS, proxy and
  // network failures the detail follows a colon, and for compression it stands in brackets.
  FeedFailure failure;
  // UTF-8 text, which the test decodes before comparing, so this file must stay saved as UTF-8.
  const char* polish;
};

// Lets GoogleTest show a row by its name when a test fails; without it the struct would be printed
// as raw bytes. It is found through the type's namespace, so it must stay beside WordingCase.
void PrintTo(const WordingCase& test, std::ostream* out) { *out << test.name; }

// Has no state of its own and only carries the parameter; TEST_P and the instantiation both refer
// to it by this name.
class FeedFailureInPolishTest : public testing::TestWithParam<WordingCase> {};

// Runs once per row and compares the whole string, so a changed space, dash or Polish letter fails
// the test too.
TEST_P(FeedFailureInPolishTest, EveryKindIsWordedInPolish) {
  EXPECT_EQ(DescribeFeedFailure(GetParam().failure), QString::fromUtf8(GetParam().polish));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FeedFailureInPolishTest,
    testing::Values(
        WordingCase{
            "NotWebAddress", {.kind = Kind::kNotWebAddress}, "to nie jest adres http ani https"},
        WordingCase{"AskedToWaitToday",
                    {.kind = Kind::kAskedToWait,
                     .askAgainAt = kToldAt.addSecs(150 * 60),
                     .toldAt = kToldAt},
                    "serwer prosi o przerwę do 14:30"},
        WordingCase{"AskedToWaitTillTomorrow",
                    {.kind = Kind::kAskedToWait,
                     .askAgainAt = kToldAt.addSecs(13 * 60 * 60),
                     .toldAt = kToldAt},
                    "serwer prosi o przerwę do 18.12 01:00"},
        WordingCase{"WaitedForConnection",
                    {.kind = Kind::kWaitedForConnection},
                    "przekroczony czas oczekiwania na połączenie"},
        WordingCase{"ConnectTimeout",
                    {.kind = Kind::kConnectTimeout},
                    "przekroczony czas łączenia z serwerem"},
        WordingCase{
            "HeadersTimeout", {.kind = Kind::kHeadersTimeout}, "serwer odpowiada zbyt wolno"},
        WordingCase{"AnswerTimeout",
                    {.kind = Kind::kAnswerTimeout},
                    "przekroczony czas oczekiwania na odpowiedź"},
        WordingCase{"BodyTooLong",
                    {.kind = Kind::kBodyTooLong, .byteLimit = 8 * 1024 * 1024},
                    "za duża odpowiedź (ponad 8 MiB)"},
        WordingCase{"NotFound",
                    {.kind = Kind::kHttpStatus, .httpStatus = 404},
                    "HTTP 404 – nie znaleziono"},
        WordingCase{
            "Forbidden", {.kind = Kind::kHttpStatus, .httpStatus = 403}, "HTTP 403 – brak dostępu"},
        WordingCase{"Unauthorized",
                    {.kind = Kind::kHttpStatus, .httpStatus = 401},
                    "HTTP 401 – wymaga logowania"},
        WordingCase{"Gone", {.kind = Kind::kHttpStatus, .httpStatus = 410}, "HTTP 410 – usunięto"},
        WordingCase{"TooManyRequests",
                    {.kind = Kind::kHttpStatus, .httpStatus = 429},
                    "HTTP 429 – zbyt wiele żądań"},
        WordingCase{"ServerError",
                    {.kind = Kind::kHttpStatus, .httpStatus = 500},
                    "HTTP 500 – błąd serwera"},
        WordingCase{"ServiceUnavailable",
                    {.kind = Kind::kHttpStatus, .httpStatus = 503},
                    "HTTP 503 – usługa niedostępna"},
        WordingCase{"UnnamedStatus", {.kind = Kind::kHttpStatus, .httpStatus = 418}, "HTTP 418"},
        WordingCase{
            "UnfollowedRedirect", {.kind = Kind::kHttpStatus, .httpStatus = 302}, "HTTP 302"},
        WordingCase{
            "NoHttpAnswer", {.kind = Kind::kNoHttpAnswer}, "serwer nie odpowiedział po HTTP"},
        WordingCase{"UndecodableBody",
                    {.kind = Kind::kUndecodableBody, .detail = "gzip"},
                    "uszkodzona skompresowana odpowiedź (gzip)"},
        WordingCase{"UnknownEncoding",
                    {.kind = Kind::kUnknownEncoding, .detail = "xz"},
                    "nieznana kompresja odpowiedzi (xz)"},
        WordingCase{"ConnectionRefused",
                    {.kind = Kind::kConnectionRefused, .detail = "Connection refused"},
                    "serwer odrzucił połączenie"},
        WordingCase{"HostNotFound",
                    {.kind = Kind::kHostNotFound, .detail = "Host not found"},
                    "nie znaleziono serwera"},
        WordingCase{"ConnectionClosed",
                    {.kind = Kind::kConnectionClosed, .detail = "Connection closed"},
                    "serwer zerwał połączenie"},
        WordingCase{"Tls",
                    {.kind = Kind::kTls, .detail = "The issuer certificate could not be found"},
                    "błąd połączenia szyfrowanego: The issuer certificate could not be found"},
        WordingCase{
            "TooManyRedirects", {.kind = Kind::kTooManyRedirects}, "zbyt wiele przekierowań"},
        WordingCase{"InsecureRedirect",
                    {.kind = Kind::kInsecureRedirect},
                    "przekierowanie z https na niezaszyfrowane http"},
        WordingCase{"Proxy",
                    {.kind = Kind::kProxy, .detail = "Proxy denied connection"},
                    "błąd serwera proxy: Proxy denied connection"},
        WordingCase{"Network",
                    {.kind = Kind::kNetwork, .detail = "Network unreachable"},
                    "błąd sieci: Network unreachable"},
        WordingCase{"NotAFeed", {.kind = Kind::kNotAFeed}, "to nie jest kanał RSS"},
        WordingCase{"WebPage", {.kind = Kind::kWebPage}, "strona WWW, nie kanał RSS"},
        WordingCase{"MalformedXml",
                    {.kind = Kind::kMalformedXml,
                     .line = 3,
                     .column = 7,
                     .detail = "</tytul> closes no open element"},
                    "niepoprawny XML (wiersz 3, kolumna 7)"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tekvino
