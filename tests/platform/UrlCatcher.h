// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace tekvino {

// Takes over the desktop's handling of the given schemes while it exists, so that tests see
// what would have been opened and nothing reaches a real browser.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  explicit UrlCatcher(const QStringList& schemes) : schemes_(schemes) {
    for (const QString& scheme : schemes_) QDesktopServices::setUrlHandler(scheme, this, "Catch");
  }
  ~UrlCatcher() override {
    for (const QString& scheme : schemes_) QDesktopServices::unsetUrlHandler(scheme);
  }

  QList<QUrl> caught;

 public slots:
  void Catch(const QUrl& url) { caught.append(url); }

 private:
  QStringList schemes_;
};

}  // namespace tekvino
