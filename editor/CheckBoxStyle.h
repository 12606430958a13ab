// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QProxyStyle>

namespace tekvino {

// The item views' check boxes drawn from our own picture strip: 17 frames of 19 by 19
// pixels, of which the plain check box uses frames 9 to 16 (unticked, then ticked; each
// normal, under the pointer, pressed, disabled). Without the strip the style's own boxes
// stand.
class CheckBoxStyle : public QProxyStyle {
 public:
  static constexpr int kFrameSize = 19;

  CheckBoxStyle(const QString& stripFile, QObject* parent);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override;

 private:
  QPixmap strip_;
};

}  // namespace tekvino
