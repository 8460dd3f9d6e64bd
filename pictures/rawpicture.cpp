/*
 * Turns an image into a self-describing block of bytes and back: a 16-byte header, then the pixel
 * rows without gaps. Both ways of reading go through wholePicture, which accepts a block only when
 * its length fits its header exactly. They differ in who owns the pixels: viewRawPicture borrows
 * them, while decodeRawPicture ties an array on the heap to the life of the image.
 */
#include "rawpicture.h"

#include <QtEndian>

#include <array>
#include <cstring>
#include <optional>

namespace bildwerk {
namespace {

constexpr std::array<char, 4> kMagic{'K', 'R', 'P', '1'};
// Far above any picture of ours; keeps a damaged header from asking for gigabytes.
constexpr quint32 kLargestSide = 8192;
constexpr qsizetype kBytesPerPixel = 4;

// The numbers are little-endian whatever the machine, and the struct is copied byte for byte, so
// its layout is the stored format.
struct Header {
    std::array<char, 4> magic;
    quint32_le width;
    quint32_le height;
    quint32_le format;
};
static_assert(sizeof(Header) == 16, "pixels start 16-byte aligned behind the header");

bool isStoredFormat(quint32 format) {
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

// The header, when the bytes hold a whole picture of a stored format and a sane size.
std::optional<Header> wholePicture(QByteArrayView bytes) {
    Header header{};
    if (bytes.size() < qsizetype(sizeof header)) {
        return std::nullopt;
    }
    std::memcpy(&header, bytes.data(), sizeof header);
    const quint32 width = header.width;
    const quint32 height = header.height;
    // A 48 by 48 icon must have exactly 16 + 48 * 48 * 4 = 9232 bytes. The side limits are tested
    // before the product is formed, which keeps it at 268435456 or less, so it cannot overflow.
    if (header.magic != kMagic || !isStoredFormat(header.format) || width == 0 || height == 0 ||
        width > kLargestSide || height > kLargestSide ||
        bytes.size() != qsizetype(sizeof header) + qsizetype(width) * height * kBytesPerPixel) {
        return std::nullopt;
    }
    return header;
}

void releaseBuffer(void* buffer) {
    delete static_cast<QByteArray*>(buffer);
}

} // namespace

QByteArray encodeRawPicture(const QImage& image) {
    const QImage::Format format =
        image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const QImage pixels = image.convertToFormat(format);
    const Header header{kMagic, quint32_le(quint32(pixels.width())),
                        quint32_le(quint32(pixels.height())), quint32_le(quint32(format))};
    const qsizetype rowBytes = pixels.width() * kBytesPerPixel;
    QByteArray bytes(qsizetype(sizeof header) + rowBytes * pixels.height(), Qt::Uninitialized);
    std::memcpy(bytes.data(), &header, sizeof header);
    for (int y = 0; y < pixels.height(); ++y) {
        // Rows are copied one at a time because the image's scan lines may be further apart than
        // rowBytes, while the stored rows follow each other directly.
        std::memcpy(bytes.data() + sizeof header + y * rowBytes, pixels.constScanLine(y),
                    size_t(rowBytes));
    }
    return bytes;
}

QImage viewRawPicture(QByteArrayView bytes) {
    const std::optional<Header> header = wholePicture(bytes);
    const auto* pixels = reinterpret_cast<const uchar*>(bytes.data()) + sizeof(Header);
    // Scan lines of 32-bit pixels must start on a 32-bit boundary.
    if (!header || reinterpret_cast<quintptr>(pixels) % alignof(quint32) != 0) {
        return {};
    }
    const int width = int(quint32(header->width));
    return QImage(pixels, width, int(quint32(header->height)), qsizetype(width) * kBytesPerPixel,
                  QImage::Format(quint32(header->format)));
}

QImage decodeRawPicture(QByteArray bytes) {
    if (!wholePicture(bytes)) {
        return {};
    }
    bytes.detach();
    // The image's cleanup function receives a plain pointer, so the array moves to the heap. Until
    // the image returned below takes it over, it has to be deleted by hand.
    auto* owner = new QByteArray(std::move(bytes));
    const QImage view = viewRawPicture(*owner);
    if (view.isNull()) {
        delete owner;
        return {};
    }
    return QImage(view.constBits(), view.width(), view.height(), view.bytesPerLine(), view.format(),
                  releaseBuffer, owner);
}

} // namespace bildwerk
