// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace tekvino {

// data in the gzip format, as a server sends it with "Content-Encoding: gzip".
QByteArray Gzip(const QByteArray& data);

}  // namespace tekvino
