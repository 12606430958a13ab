// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QString>

#include "platform/AudioOutput.h"

namespace tekvino {

struct Settings;

// The bar's sound cues: <folder>/<name>.mp3, played when sound is on ("Dzwiek"), the audio back
// end opens and the file exists; silence otherwise.
class CuePlayer {
 public:
  CuePlayer(AudioOutput& audio, const Settings& settings, QDir folder);

  void Play(const QString& name);
  // The cue of an alert level; levels without a cue of their own (5 and above) stay silent.
  void PlayLevel(int level);

 private:
  AudioOutput& audio_;
  const Settings& settings_;
  const QDir folder_;
};

}  // namespace tekvino
