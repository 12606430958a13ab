/*
 * Keeps the tray's picture and hint, and signals only real changes.
 */
#include "app/TrayStatus.h"

namespace tekvino {

void TrayStatus::Set(Image image, const QString& hint) {
  if (image == imageIndex_ && hint == hint_) return;
  imageIndex_ = image;
  hint_ = hint;
  emit changed();
}

}  // namespace tekvino
