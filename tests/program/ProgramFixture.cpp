// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/program/ProgramFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QTimer>

#include <gtest/gtest.h>

namespace tekvino {

// Sets the stage for tests that run the program in-process: a feed document served over loopback,
// a folder holding the config, and a program started on both. Data runs from titles and links
// through the feed and the served route to the config that names its address. The remaining
// helpers find menu items and message boxes, and answer modal ones. Titles and links enter the XML
// unescaped, so callers must escape "&" and "<" themselves.
QByteArray Feed(const QList<QPair<QByteArray, QByteArray>>& titlesAndLinks) {
  QByteArray feed = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><rss><channel><title>Test</title>";
  const QByteArray date = QDateTime::currentDateTimeUtc()
                              .addSecs(-600)
                              .toString("ddd, dd MMM yyyy HH:mm:ss")
                              .toLatin1();
  for (const auto& [title, link] : titlesAndLinks) {
    feed += "<item><title>" + title + "</title><link>" + link + "</link><pubDate>" + date +
            " +0000</pubDate></item>";
  }
  return feed + "</channel></rss>";
}

NewsServer::NewsServer(const QList<QPair<QByteArray, QByteArray>>& titlesAndLinks)
    : port_(server_.Listen()) {
  server_.Route("/news.xml", TestResponse::Ok(Feed(titlesAndLinks)));
}

QByteArray NewsServer::Config() const {
  return "[config]\nOpoznij=0\nDzwiek=0\n[adres]\n0=" + Address().toUtf8() +
         "\n[alert3]\n0=pożar\n";
}

void ProgramFolder::WriteConfig(const QByteArray& text) const {
  QFile file(ConfigFile());
  // A failed assertion leaves only this function; the calling test goes on.
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(text);
}

QByteArray ProgramFolder::ReadConfig() const {
  QFile file(ConfigFile());
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Members initialise in declaration order, so StartedCycle() may already use news, folder and
// program. The spy attaches after Start() has returned and counts only later signals.
ProgramOnNews::ProgramOnNews(const QList<QPair<QByteArray, QByteArray>>& titlesAndLinks)
    : news(titlesAndLinks), running(folder), cycles(StartedCycle(), &UpdateCycle::finished) {}

UpdateCycle* ProgramOnNews::StartedCycle() {
  folder.WriteConfig(news.Config());
  program.Start();
  return &program.Inside().cycle;
}

QAction* Item(const QMenu& menu, const QString& caption) {
  for (QAction* action : menu.findChildren<QAction*>()) {
    if (action->text() == caption) return action;
  }
  ADD_FAILURE() << "no item " << caption.toStdString();
  return nullptr;
}

// Call this before the modal box opens: the timer then fires inside the box's own event loop. The
// caller's seen must outlive the polling, which goes on until a box appears.
void Answer(QMessageBox::StandardButton button, Question& seen) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, button, &seen] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    // Recorded before the click, which may end the box's life.
    seen = {box->windowTitle(), box->text(), box->icon(), {}};
    for (QAbstractButton* each : box->buttons()) seen.buttons << each->text();
    poll->deleteLater();
    box->button(button)->click();
  });
  poll->start(20);
}

QMessageBox* Shown(const QString& name) {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == name && widget->isVisible()) {
      return qobject_cast<QMessageBox*>(widget);
    }
  }
  return nullptr;
}

}  // namespace tekvino
