// The approved pictures of the seven-mode window, re-approved when the eighth mode came, may
// differ from their former selves only where that mode shows: its button in the left column, the
// main menu's label that counts the modes and, on the evaluation page, the cell of its counts. Each
// former picture is kept as a hash of its pixels with those two rectangles painted white; the test
// paints the same rectangles onto today's approved picture and compares the hashes. The hints
// page has since got lines of the trainer's own in the white below its board, which is masked on
// that page too: white in the former pictures, so their hashes stand.
//
// `eighthmode_test --list [folder]` prints the table for the approved pictures as they are now, or
// for the pictures in `folder` (with scale1/ and scale2/ inside), say the seven-mode ones taken out
// of the version history.

#include "formerhashes.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// In client pixels at scale 1.
constexpr QRect kEighthButton{10, 380, 150, 25};
constexpr QRect kModeCountLabel{205, 476, 180, 34};
// Inside the table lines, left of the product's counts.
constexpr QRect kEvaluationCell{195, 241, 219, 107};

// Below the hints page's board, above its bottom row.
constexpr QRect kOwnHintLines{175, 481, 735, 104};

bool showsEvaluation(const QString& picture) {
    return picture.contains(QLatin1String("evaluation"));
}

bool showsHints(const QString& picture) {
    return picture.contains(QLatin1String("/hints"));
}

std::uint64_t maskedHash(QImage image, int scale, bool evaluation, bool hints = false) {
    image = image.convertToFormat(QImage::Format_ARGB32);
    {
        QPainter painter(&image);
        for (const QRect& r : {kEighthButton, kModeCountLabel}) {
            painter.fillRect(QRect(r.topLeft() * scale, r.size() * scale), Qt::white);
        }
        if (evaluation) {
            painter.fillRect(
                QRect(kEvaluationCell.topLeft() * scale, kEvaluationCell.size() * scale),
                Qt::white);
        }
        if (hints) {
            painter.fillRect(QRect(kOwnHintLines.topLeft() * scale, kOwnHintLines.size() * scale),
                             Qt::white);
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
        EXPECT_EQ(maskedHash(image, scaleOf(name), showsEvaluation(name), showsHints(name)),
                  former.hash)
            << "changed outside the eighth button and the main menu's mode count";
    }
}

// A changed hash must not hide behind a changed mask: outside the rectangles every pixel counts.
TEST(EighthMode, APixelOutsideTheRectanglesChangesTheHash) {
    QImage image(400, 420, QImage::Format_ARGB32);
    image.fill(Qt::white);
    const std::uint64_t plain = maskedHash(image, 1, false);
    image.setPixel(20, 390, qRgb(0, 0, 0)); // inside the button
    EXPECT_EQ(maskedHash(image, 1, false), plain);
    image.setPixel(170, 390, qRgb(0, 0, 0));
    EXPECT_NE(maskedHash(image, 1, false), plain);
    // The evaluation cell is masked only on the evaluation page.
    QImage board(400, 400, QImage::Format_ARGB32);
    board.fill(Qt::white);
    const std::uint64_t empty = maskedHash(board, 1, false);
    const std::uint64_t emptyEvaluation = maskedHash(board, 1, true);
    board.setPixel(300, 300, qRgb(0, 0, 0));
    EXPECT_NE(maskedHash(board, 1, false), empty);
    EXPECT_EQ(maskedHash(board, 1, true), emptyEvaluation);
    // The hints page's own lines likewise, only on that page.
    QImage hints(920, 630, QImage::Format_ARGB32);
    hints.fill(Qt::white);
    const std::uint64_t emptyHints = maskedHash(hints, 1, false, true);
    const std::uint64_t emptyOther = maskedHash(hints, 1, false, false);
    hints.setPixel(500, 520, qRgb(0, 0, 0));
    EXPECT_EQ(maskedHash(hints, 1, false, true), emptyHints);
    EXPECT_NE(maskedHash(hints, 1, false, false), emptyOther);
}

void listHashes(const QString& root) {
    const QDir approved(root);
    for (const char* folder : {"scale1", "scale2"}) {
        const QDir scaled(approved.filePath(QString::fromLatin1(folder)));
        for (const QString& file : scaled.entryList({"*.png"}, QDir::Files, QDir::Name)) {
            const QString name = QString::fromLatin1(folder) + "/" + file.chopped(4);
            std::printf("    {\"%s\", 0x%016llxULL},\n", name.toLatin1().constData(),
                        static_cast<unsigned long long>(
                            maskedHash(QImage(scaled.filePath(file)), scaleOf(name),
                                       showsEvaluation(name), showsHints(name))));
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
