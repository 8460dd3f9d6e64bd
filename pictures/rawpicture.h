#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

// How a picture travels from the picture maker to the window: its pixels as they lie in memory,
// after a small header. Reading one is a copy, not a decode, and the resource compiler's own
// compression keeps the library small.
namespace bildwerk {

// Opaque and see-through 32-bit images only; anything else is converted first.
QByteArray encodeRawPicture(const QImage& image);

// The image shares the buffer it was given, which it keeps alive; bytes borrowed from elsewhere
// (QByteArray::fromRawData) are copied first. Null for bytes that are not a whole raw picture.
QImage decodeRawPicture(QByteArray bytes);

// The image reads the given bytes in place and is valid only as long as they are. Null for bytes
// that are not a whole raw picture.
QImage viewRawPicture(QByteArrayView bytes);

} // namespace bildwerk
