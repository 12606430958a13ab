// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace tekvino {

// The three forms a server sends a deflated body in: "Content-Encoding: gzip", "deflate" as it
// should be (zlib), and "deflate" as some servers send it (a bare deflate stream).
enum class Deflated { kGzip, kZlib, kRaw };

// A valid stream that inflates to that many zero bytes (a multiple of 1 MiB), about a
// thousandth of it on the wire: what a hostile server sends to exhaust memory. Made in
// milliseconds from one compressed mebibyte repeated.
QByteArray CompressionBomb(Deflated form, qint64 inflatedBytes);

}  // namespace tekvino
