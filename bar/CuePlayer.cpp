// SPDX-License-Identifier: GPL-3.0-or-later
#include "bar/CuePlayer.h"

#include <QFileInfo>
#include <utility>

#include "engine/Settings.h"

namespace tekvino {

namespace {

constexpr int kFirstSilentLevel = 5;

}  // namespace

CuePlayer::CuePlayer(AudioOutput& audio, const Settings& settings, QDir folder)
    : audio_(audio), settings_(settings), folder_(std::move(folder)) {}

void CuePlayer::Play(const QString& name) {
  // The settings are held by reference, so switching sound on or off counts from the next cue;
  // when off, the audio is not even opened.
  if (!settings_.soundOn) return;
  if (!audio_.Open()) return;
  const QString path = folder_.filePath(name + ".mp3");
  if (!QFileInfo(path).isFile()) return;
  audio_.Play(path);
}

void CuePlayer::PlayLevel(int level) {
  // Level 3 becomes "alert3", to which Play adds the extension.
  if (level < kFirstSilentLevel) Play(QStringLiteral("alert%1").arg(level));
}

}  // namespace tekvino
