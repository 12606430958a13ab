// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocalServer>
#include <QString>
#include <chrono>

#include "platform/InstanceChannel.h"

class QLocalSocket;

namespace tekvino {

// A local socket only its user may connect to. A request is one line, "show-menu"; anything
// else, and a client that says nothing for a moment, is dropped without an answer.
class SystemInstanceChannel : public InstanceChannel {
  Q_OBJECT

 public:
  explicit SystemInstanceChannel(QString name = DefaultName(), QObject* parent = nullptr);

  // Removes whatever socket is left under the name first: call it only while holding the
  // instance lock, when no other copy can be listening.
  bool Listen() override;
  void Close() override;

  // Asks the copy listening under `name` to open its menu; true when the request was handed
  // over. Gives up after `patience` at the latest, also when a dead copy left its socket behind.
  static bool SendShowMenu(const QString& name = DefaultName(),
                           std::chrono::milliseconds patience = std::chrono::seconds(1));

  // The socket file beside the instance lock: "tekvino.socket" in the user's runtime folder,
  // "tekvino-<user id>.socket" in the temp folder.
  static QString DefaultName();

 private:
  void Serve(QLocalSocket* client);

  QString name_;
  QLocalServer server_;
};

}  // namespace tekvino
