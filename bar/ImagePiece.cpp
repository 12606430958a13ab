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

}  // namespace

ImagePiece::ImagePiece(QWidget* parent, Sizing sizing) : QWidget(parent), sizing_(sizing) {
  if (sizing_ == Sizing::kAutoSize) resize(0, 0);
}

bool ImagePiece::Load(const QString& path) {
  if (!QFileInfo(path).isFile()) return false;
  QPixmap picture;
  if (!picture.load(path)) return false;
  picture_ = picture;
  if (sizing_ == Sizing::kAutoSize) resize(picture_.deviceIndependentSize().toSize());
  setMask(ShowingRegion(picture_));
  update();
  return true;
}

void ImagePiece::paintEvent(QPaintEvent*) {
  if (picture_.isNull()) return;
  QPainter painter(this);
  painter.drawPixmap(0, 0, picture_);
}

}  // namespace tekvino
