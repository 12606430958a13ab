// SPDX-License-Identifier: GPL-3.0-or-later
// What the glow costs each time a label's text changes: the content label of a full-width bar
// at 96 dpi (16-pixel letters) and at 192 dpi (27-pixel letters), 1,920 pixels wide.

#include <benchmark/benchmark.h>

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "bar/GlowMask.h"

namespace tekvino {
namespace {

QImage Text(int pixels) {
  QFont font("Century Gothic");
  font.setWeight(QFont::DemiBold);
  font.setPixelSize(pixels);
  QImage text(1920, pixels * 3 / 2, QImage::Format_ARGB32_Premultiplied);
  text.fill(Qt::transparent);
  QPainter painter(&text);
  painter.setFont(font);
  painter.setPen(Qt::white);
  painter.drawText(text.rect(), Qt::AlignLeft | Qt::AlignTop,
                   QString::fromUtf8("wiadomosci.example.pl: Japonia wybrała nowy rząd, "
                                     "pożar hali pod Łodzią ugaszony   (5 minut temu)"));
  return text;
}

void GlowOfTheContentLabel(benchmark::State& state) {
  const QImage text = Text(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(GlowMask(text, 1));
}
BENCHMARK(GlowOfTheContentLabel)->Arg(16)->Arg(27)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tekvino

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
