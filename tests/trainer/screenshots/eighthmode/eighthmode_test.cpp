// The approved pictures of the seven-mode window, re-approved when the eighth and the ninth mode
// came, may differ from their former selves only where those modes show: their buttons in the
// left column, the main menu's label that counts the modes, on the evaluation page the cells of
// their counts and on the information page the lower row of its mode tiles, which names page 8
// beside the seventh.
// Each former picture is kept as a hash of its pixels with those rectangles painted white; the
// test paints the same rectangles onto today's approved picture and compares the hashes. The
// hints page has since got lines of the trainer's own in the white below its board, which is
// masked on that page too: white in the former pictures, so their hashes stand.
//
// `eighthmode_test --list [folder]` prints the table for the approved pictures as they are now, or
// for the pictures in `folder` (with scale1/ and scale2/ inside), say the seven-mode ones taken out
// of the version history.

#include "formerhashes.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// In client pixels at scale 1.
constexpr QRect kEighthButton{10, 380, 150, 25};
constexpr QRect kNinthButton{10, 420, 150, 25};
constexpr QRect kModeCountLabel{205, 476, 180, 34};
// Inside the table lines, left of the product's counts, and right of them.
constexpr QRect kEvaluationCell{195, 241, 219, 107};
constexpr QRect kNinthEvaluationCell{652, 241, 233, 107};
// The information page's lower row of mode tiles, with a pixel of their antialiasing around it.
constexpr QRect kInformationLowerTiles{206, 414, 629, 72};

// Below the hints page's board, above its bottom row.
constexpr QRect kOwnHintLines{175, 481, 735, 104};

// The rectangles a page of its own adds to the masks, or empty ones.
std::array<QRect, 2> pageMask(const QString& picture) {
    if (picture.contains(QLatin1String("evaluation"))) {
        return {kEvaluationCell, kNinthEvaluationCell};
    }
    if (picture.contains(QLatin1String("/hints"))) {
        return {kOwnHintLines, QRect()};
    }
    if (picture.contains(QLatin1String("info"))) {
        return {kInformationLowerTiles, QRect()};
    }
    return {};
}

std::uint64_t maskedHash(QImage image, int scale, std::array<QRect, 2> pageRects = {}) {
    image = image.convertToFormat(QImage::Format_ARGB32);
    {
        QPainter painter(&image);
        for (const QRect& r :
             {kEighthButton, kNinthButton, kModeCountLabel, pageRects[0], pageRects[1]}) {
            if (!r.isEmpty()) {
                painter.fillRect(QRect(r.topLeft() * scale, r.size() * scale), Qt::white);
            }
        }
    }
    // FNV-1a over the rows, without the padding at their ends.
    std::uint64_t hash = 14695981039346656037ULL;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = image.constScanLine(y);
        for (qsizetype i = 0; i < static_cast<qsizetype>(image.width()) * 4; ++i) {
            hash = (hash ^ line[i]) * 1099511628211ULL;
        }
    }
    return hash;
}

int scaleOf(const QString& picture) {
    return picture.startsWith(QLatin1String("scale2/")) ? 2 : 1;
}

TEST(EighthMode, ApprovedPicturesChangedOnlyWhereTheEighthModeShows) {
    const QDir approved(QStringLiteral(KORVINA_APPROVED_PICTURES));
    ASSERT_GT(std::size(kFormerHashes), 0U);
    for (const FormerHash& former : kFormerHashes) {
        const QString name = QString::fromLatin1(former.picture);
        SCOPED_TRACE(former.picture);
        const QImage image(approved.filePath(name + ".png"));
        ASSERT_FALSE(image.isNull()) << "the approved picture is gone";
        EXPECT_EQ(maskedHash(image, scaleOf(name), pageMask(name)), former.hash)
            << "changed outside the eighth and ninth buttons and the main menu's mode count";
    }
}

// A changed hash must not hide behind a changed mask: outside the rectangles every pixel counts.
TEST(EighthMode, APixelOutsideTheRectanglesChangesTheHash) {
    QImage image(400, 420, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const std::uint64_t plain = maskedHash(image, 1);
    image.setPixel(20, 390, qRgb(0, 0, 0)); // inside the button
    EXPECT_EQ(maskedHash(image, 1), plain);
    image.setPixel(20, 430, qRgb(0, 0, 0)); // inside the ninth
    EXPECT_EQ(maskedHash(image, 1), plain);
    image.setPixel(170, 390, qRgb(0, 0, 0));
    EXPECT_NE(maskedHash(image, 1), plain);
    // The evaluation cell, the information page's tiles and the hints page's own lines are masked
    // only on their own page.
    for (const char* page : {"scale1/evaluation_empty", "scale1/info", "scale1/hints"}) {
        SCOPED_TRACE(page);
        const std::array<QRect, 2> own = pageMask(QString::fromLatin1(page));
        QImage board(900, 600, QImage::Format_ARGB32);
        board.fill(Qt::white);
        const std::uint64_t empty = maskedHash(board, 1);
        const std::uint64_t emptyOwn = maskedHash(board, 1, own);
        board.setPixel(own[0].center(), qRgb(0, 0, 0));
        EXPECT_NE(maskedHash(board, 1), empty);
        EXPECT_EQ(maskedHash(board, 1, own), emptyOwn);
    }
}

void listHashes(const QString& root) {
    const QDir approved(root);
    for (const char* folder : {"scale1", "scale2"}) {
        const QDir scaled(approved.filePath(QString::fromLatin1(folder)));
        for (const QString& file : scaled.entryList({"*.png"}, QDir::Files, QDir::Name)) {
            const QString name = QString::fromLatin1(folder) + "/" + file.chopped(4);
            std::printf("    {\"%s\", 0x%016llxULL},\n", name.toLatin1().constData(),
                        static_cast<unsigned long long>(maskedHash(QImage(scaled.filePath(file)),
                                                                   scaleOf(name), pageMask(name))));
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--list") == 0) {
        listHashes(argc > 2 ? QString::fromLocal8Bit(argv[2])
                            : QStringLiteral(KORVINA_APPROVED_PICTURES));
        return 0;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
