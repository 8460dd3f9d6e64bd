#include "rawpicture.h"

#include <QtEndian>

#include <array>
#include <cstring>

namespace bildwerk {
namespace {

constexpr std::array<char, 4> kMagic{'K', 'R', 'P', '1'};
// Far above any picture of ours; keeps a damaged header from asking for gigabytes.
constexpr quint32 kLargestSide = 8192;
constexpr qsizetype kBytesPerPixel = 4;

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
        std::memcpy(bytes.data() + sizeof header + y * rowBytes, pixels.constScanLine(y),
                    size_t(rowBytes));
    }
    return bytes;
}

QImage decodeRawPicture(QByteArray bytes) {
    Header header{};
    if (bytes.size() < qsizetype(sizeof header)) {
        return {};
    }
    std::memcpy(&header, bytes.constData(), sizeof header);
    const quint32 width = header.width;
    const quint32 height = header.height;
    if (header.magic != kMagic || !isStoredFormat(header.format) || width == 0 || height == 0 ||
        width > kLargestSide || height > kLargestSide ||
        bytes.size() != qsizetype(sizeof header) + qsizetype(width) * height * kBytesPerPixel) {
        return {};
    }
    bytes.detach();
    auto* owner = new QByteArray(std::move(bytes));
    const auto* pixels = reinterpret_cast<const uchar*>(owner->constData()) + sizeof header;
    return QImage(pixels, int(width), int(height), qsizetype(width) * kBytesPerPixel,
                  QImage::Format(quint32(header.format)), releaseBuffer, owner);
}

} // namespace bildwerk
