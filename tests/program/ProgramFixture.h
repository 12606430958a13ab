// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QMenu>
#include <QMessageBox>
#include <QPair>
#include <QSignalSpy>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "app/Program.h"
#include "app/UpdateCycle.h"
#include "bar/TickerBar.h"
#include "net/DownloadLimits.h"
#include "platform/ProgramLayout.h"
#include "tests/support/FakeInstanceLock.h"
#include "tests/support/HttpTestServer.h"

namespace tekvino {

// An RSS document whose items were published ten minutes ago.
QByteArray Feed(const QList<QPair<QByteArray, QByteArray>>& titlesAndLinks);

// One feed on a loopback server, at "/news.xml".
class NewsServer {
 public:
  explicit NewsServer(const QList<QPair<QByteArray, QByteArray>>& titlesAndLinks);
  // Starts the program on the feed at once, silently, with "pożar" a keyword of level 3.
  QByteArray Config() const;
  QString Address() const { return server_.Url(port_, "/news.xml").toString(); }
  int Requests() const { return server_.RequestCount("/news.xml"); }

 private:
  HttpTestServer server_;
  quint16 port_;
};

// A program folder of its own for each test: config.ini beside where the executable would be.
class ProgramFolder {
 public:
  void WriteConfig(const QByteArray& text) const;
  QByteArray ReadConfig() const;
  QString Path() const { return folder_.path(); }
  QString ConfigFile() const { return folder_.filePath("config.ini"); }
  QString StateFile() const { return folder_.filePath("state"); }
  QString Executable() const { return folder_.filePath("tekvino"); }
  // A portable copy in the folder; the real executable is what autostart and a reload start.
  ProgramLayout Layout() const {
    return {Path(), ConfigFile(), StateFile(), QStringLiteral(TEKVINO_PROGRAM)};
  }

 private:
  QTemporaryDir folder_;
};

// What the next modal question looked like when it was answered.
struct Question {
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QStringList buttons;
};

// Answers the next modal message box with the button, as a person would click it.
void Answer(QMessageBox::StandardButton button, Question& seen);

// The message box of that name on the screen, or none.
QMessageBox* Shown(const QString& name);

// The bar standing still at its shown place above the 1080-pixel screen's bottom edge.
inline bool RestsShown(TickerBar& bar) {
  return bar.y() == 1043 && !bar.Inside().slide.IsSliding();
}

// The menu's item with that caption, in any submenu.
QAction* Item(const QMenu& menu, const QString& caption);

// A program in this process over the folder.
struct ProgramInFolder {
  explicit ProgramInFolder(const ProgramFolder& folder, DownloadLimits limits = {})
      : program(folder.Layout(), lock, limits) {}

  FakeInstanceLock lock;
  Program program;
};

// A program in a folder of its own, started on the one feed of a news server of its own.
struct ProgramOnNews {
  explicit ProgramOnNews(const QList<QPair<QByteArray, QByteArray>>& titlesAndLinks);
  // Waits for the end of the next update cycle, the first one included; false after ten seconds
  // without one.
  [[nodiscard]] bool CycleEnds() { return cycles.wait(10000); }

  const NewsServer news;
  const ProgramFolder folder;
  ProgramInFolder running;
  Program& program = running.program;
  QSignalSpy cycles;

 private:
  // Starts the program over the feed: only then is there a cycle to watch.
  UpdateCycle* StartedCycle();
};

}  // namespace tekvino
