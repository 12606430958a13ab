// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>
#include <optional>
#include <system_error>

#include "engine/StateFile.h"

namespace tekvino {

class Clock;
class FeedDownloader;

// Keeps the program's state in a file between runs: the seen links, the waiting alerts, the
// read-later links and the feeds' validators. A change is written a few seconds after it, at
// most once in that time, so that a crash loses no more; the program's end writes at once.
class StateKeeper : public QObject {
  Q_OBJECT

 public:
  struct Parts {
    AlertLists& lists;
    FeedDownloader& downloader;
    const Clock& clock;
    // The alert on show that the user has not acted on yet, or null.
    std::function<const Alert*()> unreadOnBar;
  };

  // Why the last run's state was not taken.
  struct Unreadable {
    std::error_code readError;        // the file could not be read at all
    std::optional<StateFault> fault;  // or it was read and is no state file this program knows
    std::size_t faultLine = 0;
    QString setAsideAs;  // where it was moved; empty when it could not be moved
  };

  static constexpr std::chrono::seconds kWriteDelay{3};

  StateKeeper(QString file, Parts parts, std::chrono::milliseconds writeDelay = kWriteDelay,
              QObject* parent = nullptr);

  // Takes what the last run kept into the lists and the downloader. Without a file this is a
  // first start. A file that cannot be read, or is not a whole state file of a version this
  // program knows, is moved aside as "state.bad" and nothing of it is taken.
  std::optional<Unreadable> Load();
  // Something to keep changed: it is written within the write delay.
  void MarkChanged();
  // Writes now what there is to keep, unless this run has had nothing to keep at all.
  void SaveNow();
  // From now on another copy of the program owns the file: nothing more is written.
  void StopWriting();
  QString File() const { return file_; }

 signals:
  // A write was refused, and why; told once per run, later refusals are silent.
  void writeRefused(const QString& file, const QString& reason);

 private:
  void Write();

  const QString file_;
  Parts parts_;
  QTimer writeTimer_;
  bool haveState_ = false;
  bool writing_ = true;
  bool toldRefusal_ = false;
};

}  // namespace tekvino
