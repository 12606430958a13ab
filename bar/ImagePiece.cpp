// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar/ImagePiece.h"

#include <QBitmap>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QRegion>

namespace tekvino {

namespace {

// Every pixel that shows at all, however faintly.
QRegion ShowingRegion(const QPixmap& picture) {
  const QImage image = picture.toImage().convertToFormat(QImage::Format_ARGB32);
  QImage mask(image.size(), QImage::Format_MonoLSB);
  // A bitmap's region is made of its set bits, which Qt takes as black, so index 1 has to be the
  // black entry.
  mask.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  mask.fill(0);
  for (int y = 0; y < image.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(row[x]) != 0) mask.setPixel(x, y, 1);
    }
  }
  return QRegion(QBitmap::fromImage(mask));
}

QPixmap Widened(const QPixmap& picture, int pixels) {
  if (pixels <= 0 || picture.isNull()) return picture;
  const qreal ratio = picture.devicePixelRatio();
  // pixels is in logical units: at a ratio of 2, widening by 5 adds 10 columns.
  QPixmap widened(picture.width() + qRound(pixels * ratio), picture.height());
  widened.setDevicePixelRatio(ratio);
  widened.fill(Qt::transparent);
  QPainter painter(&widened);
  painter.drawPixmap(0, 0, picture);
  const QSizeF size = picture.deviceIndependentSize();
  // The target is in logical units but the source in the picture's own pixels, so the source is
  // one column wide at any ratio.
  painter.drawPixmap(QRectF(size.width(), 0, pixels, size.height()), picture,
                     QRectF(picture.width() - 1, 0, 1, picture.height()));
  return widened;
}

}  // namespace

ImagePiece::ImagePiece(QWidget* parent, Sizing sizing) : QWidget(parent), sizing_(sizing) {
  if (sizing_ == Sizing::kAutoSize) resize(0, 0);
}

bool ImagePiece::Load(const QString& path) {
  if (!QFileInfo(path).isFile()) return false;
  QPixmap picture;
  // Decoded into a local first, so a failure leaves picture_ as it was.
  if (!picture.load(path)) return false;
  picture_ = picture;
  Show();
  return true;
}

void ImagePiece::Widen(int pixels) {
  // The amount replaces the earlier one and does not add to it: 5 and then 8 makes the picture 8
  // wider, because Show() starts from picture_ each time.
  if (pixels == widenedBy_) return;
  widenedBy_ = pixels;
  Show();
}

void ImagePiece::Show() {
  // With no picture yet, the widening is only remembered and takes effect at the first successful
  // Load().
  if (picture_.isNull()) return;
  shown_ = Widened(picture_, widenedBy_);
  if (sizing_ == Sizing::kAutoSize) resize(shown_.deviceIndependentSize().toSize());
  setMask(ShowingRegion(shown_));
  update();
}

void ImagePiece::paintEvent(QPaintEvent*) {
  if (shown_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, shown_);
}

}  // namespace tekvino
