#pragma once

#include <QObject>
#include <QString>

namespace tekvino {

// What the tray icon shows about the last update: a picture index and a hint.
class TrayStatus : public QObject {
  Q_OBJECT

 public:
  enum Image { kFetched = 0, kDownloading = 1, kFeedFailed = 2, kNoConnection = 3 };

  explicit TrayStatus(QObject* parent = nullptr) : QObject(parent) {}

  int ImageIndex() const { return imageIndex_; }
  const QString& Hint() const { return hint_; }
  void Set(Image image, const QString& hint);

 signals:
  void changed();

 private:
  int imageIndex_ = kFetched;
  QString hint_ = QStringLiteral("Tekvino");
};

}  // namespace tekvino
