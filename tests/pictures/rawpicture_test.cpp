/*
 * Checks that pictures packed by encodeRawPicture come back from decodeRawPicture with the same
 * pixels, and that viewRawPicture can show packed bytes without copying them. A small generated
 * picture is encoded first, and its bytes are then decoded, viewed, moved or damaged. The tests
 * rely on a 16-byte header, with little-endian width at offset 4, height at 8 and format at 12,
 * and on 32-bit pixels after it.
 */
#include "rawpicture.h"

#include <QColor>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

namespace {

using bildwerk::decodeRawPicture;
using bildwerk::encodeRawPicture;

// The largest values are 6 * 30 = 180, 2 * 80 = 160 and 40 * 6 = 240, so the channels stay within
// 0 to 255. In formats with alpha, column 0 is fully transparent.
QImage sample(QImage::Format format) {
    QImage image(7, 3, format);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.setPixelColor(
                x, y, QColor(x * 30, y * 80, 200, format == QImage::Format_RGB32 ? 255 : 40 * x));
        }
    }
    return image;
}

TEST(RawPicture, RoundTripKeepsEveryPixelAndWhetherItIsOpaque) {
    for (const QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied,
                                        QImage::Format_ARGB32, QImage::Format_RGB888}) {
        const QImage original = sample(format);
        const QImage back = decodeRawPicture(encodeRawPicture(original));
        ASSERT_FALSE(back.isNull()) << format;
        EXPECT_EQ(back.hasAlphaChannel(), original.hasAlphaChannel()) << format;
        // Both sides are premultiplied first because that step drops the colour of fully
        // transparent pixels, which ARGB32 could still hold.
        EXPECT_EQ(back.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                  original.convertToFormat(QImage::Format_ARGB32_Premultiplied))
            << format;
    }
}

TEST(RawPicture, BorrowedBytesAreCopiedSoTheImageOutlivesTheirOwner) {
    QByteArray owner = encodeRawPicture(sample(QImage::Format_RGB32));
    const QImage image = decodeRawPicture(QByteArray::fromRawData(owner.constData(), owner.size()));
    ASSERT_FALSE(image.isNull());
    const QColor before = image.pixelColor(6, 2);
    // Overwrites the buffer in place. Pixel (6, 2) was (180, 160, 200), so an image still
    // borrowing these bytes would now show black there.
    owner.fill('\0');
    EXPECT_EQ(image.pixelColor(6, 2), before);
}

TEST(RawPicture, AViewReadsTheBytesInPlaceWhenTheyAreAligned) {
    const QByteArray bytes = encodeRawPicture(sample(QImage::Format_RGB32));
    const QImage view = bildwerk::viewRawPicture(bytes);
    ASSERT_FALSE(view.isNull());
    EXPECT_EQ(view.constBits(), reinterpret_cast<const uchar*>(bytes.constData()) + 16);
    EXPECT_EQ(view, decodeRawPicture(bytes));

    // One byte off: 32-bit pixels would be read unaligned, so no view; unpacking still works.
    QByteArray shifted(bytes.size() + 1, '\0');
    std::memcpy(shifted.data() + 1, bytes.constData(), size_t(bytes.size()));
    const QByteArrayView odd(shifted.constData() + 1, bytes.size());
    EXPECT_TRUE(bildwerk::viewRawPicture(odd).isNull());
    EXPECT_EQ(decodeRawPicture(QByteArray::fromRawData(odd.data(), odd.size())), view);
}

// Bytes from a library on disk may be damaged or not ours at all: never an image from them, and
// never a read beyond them.
TEST(RawPicture, DamagedBytesGiveNoImage) {
    const QByteArray good = encodeRawPicture(sample(QImage::Format_RGB32));
    const auto field = [](QByteArray& bytes, int offset, quint32 value) {
        const quint32_le little(value);
        std::memcpy(bytes.data() + offset, &little, sizeof little);
    };
    // Sizes are chosen around the 7 x 3 picture with its 84 pixel bytes. In 32-bit arithmetic 7 *
    // 4 * 0x40000001 wraps to 28, and 0x10000 * 0x10000 wraps to 0, so a size check has to
    // calculate in a wider type or limit the sides first.
    const struct {
        std::string what;
        std::function<void(QByteArray&)> damage;
    } cases[] = {
        {"empty", [](QByteArray& b) { b.clear(); }},
        {"header cut short", [](QByteArray& b) { b.truncate(15); }},
        {"last pixel missing", [](QByteArray& b) { b.chop(4); }},
        {"a byte too many", [](QByteArray& b) { b.append('\0'); }},
        {"other magic", [](QByteArray& b) { b[0] = 'P'; }},
        {"no width", [&](QByteArray& b) { field(b, 4, 0); }},
        {"wider than stored", [&](QByteArray& b) { field(b, 4, 8); }},
        {"height that overflows", [&](QByteArray& b) { field(b, 8, 0x40000001); }},
        {"both sides huge",
         [&](QByteArray& b) {
             field(b, 4, 0x10000);
             field(b, 8, 0x10000);
         }},
        {"format not stored", [&](QByteArray& b) { field(b, 12, QImage::Format_RGB888); }},
        {"format out of range", [&](QByteArray& b) { field(b, 12, 0xffffffff); }},
    };
    ASSERT_FALSE(decodeRawPicture(good).isNull());
    for (const auto& c : cases) {
        // The copy shares its data with good until the damage writes to it and detaches it, so the
        // cases don't affect one another.
        QByteArray bytes = good;
        c.damage(bytes);
        EXPECT_TRUE(decodeRawPicture(bytes).isNull()) << c.what;
        EXPECT_TRUE(bildwerk::viewRawPicture(bytes).isNull()) << c.what;
    }
}

} // namespace
