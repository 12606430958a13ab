// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StateKeeper.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "common/FileMessages.h"
#include "engine/AlertLists.h"
#include "engine/AtomicWrite.h"
#include "engine/Clock.h"
#include "engine/WholeFileRead.h"
#include "net/FeedDownloader.h"

namespace tekvino {
namespace {

// Keeps the alert lists and the feeds' validators in one state file between runs. Load fills the
// lists and the downloader at the start, or sets an unreadable file aside. Afterwards MarkChanged
// starts a single-shot timer that ends in Write, while SaveNow writes without waiting for it. Both
// write only while writing_ holds, and SaveNow also needs haveState_.
std::string Bytes(const QByteArray& bytes) { return bytes.toStdString(); }
QByteArray Bytes(const std::string& bytes) { return QByteArray::fromStdString(bytes); }

std::vector<FeedValidators> ValidatorsOf(const FeedDownloader& downloader) {
  std::vector<FeedValidators> kept;
  const QHash<QUrl, FeedDownloader::Validators>& known = downloader.KnownValidators();
  for (auto each = known.cbegin(); each != known.cend(); ++each) {
    kept.push_back({Bytes(each.key().toEncoded()), Bytes(each->etag), Bytes(each->lastModified)});
  }
  // The same state gives the same file.
  std::ranges::sort(kept, {}, &FeedValidators::address);
  return kept;
}

// Replaces an older set-aside file; empty when the file could not be moved.
QString SetAside(const QString& file) {
  const QString aside = file + QStringLiteral(".bad");
  // With an error_code the rename reports failure instead of throwing, so a file that cannot be
  // moved does not stop the start.
  std::error_code error;
  std::filesystem::rename(file.toStdString(), aside.toStdString(), error);
  return error ? QString() : aside;
}

}  // namespace

StateKeeper::StateKeeper(QString file, Parts parts, std::chrono::milliseconds writeDelay,
                         QObject* parent)
    : QObject(parent), file_(std::move(file)), parts_(std::move(parts)) {
  writeTimer_.setSingleShot(true);
  writeTimer_.setInterval(writeDelay);
  connect(&writeTimer_, &QTimer::timeout, this, &StateKeeper::Write);
}

std::optional<StateKeeper::Unreadable> StateKeeper::Load() {
  std::string bytes;
  const std::error_code readError = ReadWholeFile(file_.toStdString(), bytes);
  // A missing file is a first start, not a fault. haveState_ is left as it was, so this alone
  // gives SaveNow nothing to write.
  if (readError == std::errc::no_such_file_or_directory) return std::nullopt;
  StateFileReading reading;
  if (!readError) reading = ReadStateFile(bytes, parts_.clock.Now());
  if (readError || reading.fault) {
    // Returns before the lists or the downloader are touched, so nothing from a partly read file
    // gets in.
    return Unreadable{readError, reading.fault, reading.faultLine, SetAside(file_)};
  }
  haveState_ = true;
  parts_.lists = std::move(reading.state.lists);
  for (const FeedValidators& feed : reading.state.validators) {
    parts_.downloader.RememberValidators(QUrl::fromEncoded(Bytes(feed.address)),
                                         {Bytes(feed.etag), Bytes(feed.lastModified)});
  }
  return std::nullopt;
}

void StateKeeper::MarkChanged() {
  haveState_ = true;
  // A running timer is left alone: restarting it at each change would put the write off for as
  // long as changes kept coming.
  if (writing_ && !writeTimer_.isActive()) writeTimer_.start();
}

void StateKeeper::SaveNow() {
  // The pending write is dropped, since the one below already covers its changes.
  writeTimer_.stop();
  if (writing_ && haveState_) Write();
}

void StateKeeper::StopWriting() {
  writeTimer_.stop();
  writing_ = false;
}

void StateKeeper::Write() {
  // Forgetting comes before the text is made, so the file leaves out what was just dropped.
  parts_.lists.seen.ForgetLongUnmet(parts_.clock.Now());
  const std::string text =
      WriteStateFile(parts_.lists, parts_.unreadOnBar(), ValidatorsOf(parts_.downloader));
  // An installed copy's state folder is made by its first write.
  QDir().mkpath(QFileInfo(file_).path());
  const std::error_code error = WriteFileAtomically(file_.toStdString(), text);
  // A failed write is not repeated by itself; the next change or SaveNow tries again, without a
  // second signal.
  if (!error || toldRefusal_) return;
  toldRefusal_ = true;
  emit writeRefused(file_, FileReason(error));
}

}  // namespace tekvino
