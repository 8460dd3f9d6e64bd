/*
 * Tests reading pictures out of the shared library libbildwerk.so, which is bound for each use and
 * released again afterwards. A hand-written table of numbers and sizes drives the parameterized
 * tests and also tells which numbers must be absent. The binding tests watch from outside whether
 * the library is mapped, and they use temporary folders to take it away or replace it with
 * something else. Since mapping, the message handler and the current directory belong to the whole
 * process, a test that changes one of them has to put it back before the next runs.
 */
#include "picturelibrary.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace {

using platform::isLibraryMapped;
using platform::PictureLibrary;

const QString kBinDir = QStringLiteral(KORVINA_BIN_DIR);

struct Held {
    int number;
    int width;
    int height;
};

void PrintTo(const Held& held, std::ostream* out) {
    *out << "picture " << held.number << " (" << held.width << "x" << held.height << ")";
}

// The numbers and sizes the window relies on, written out here rather than taken from the
// library's own table, so that a slip in that table shows.
struct HeldRange {
    int first;
    int last;
    int width;
    int height;
    // A step of 2 lets two ranges interleave when neighbouring numbers differ in size.
    int step = 1;
};
// The row {162, 176, 250, 31, 2} stands for the even numbers 162, 164 up to 176, all 31 high,
// while {163, 177, 250, 30, 2} gives the odd ones between them, 30 high. Ranges must not overlap:
// a number listed twice would produce two tests of the same name and upset the count in
// HoldsNoOtherNumber.
constexpr HeldRange kHeldRanges[] = {
    {101, 106, 150, 25},  {107, 108, 65, 66},     {110, 119, 150, 25},    {121, 123, 150, 25},
    {124, 124, 681, 481}, {125, 130, 150, 25},    {134, 134, 50, 50},     {135, 138, 150, 25},
    {139, 139, 680, 481}, {140, 140, 300, 43},    {141, 146, 250, 31},    {147, 152, 250, 30},
    {153, 161, 150, 25},  {162, 176, 250, 31, 2}, {163, 177, 250, 30, 2}, {178, 183, 150, 25},
};

std::vector<Held> heldPictures() {
    std::vector<Held> held;
    for (const HeldRange& range : kHeldRanges) {
        for (int number = range.first; number <= range.last; number += range.step) {
            held.push_back({number, range.width, range.height});
        }
    }
    return held;
}

// The green board lies under the answer buttons and the undefined-result sign; everything else
// sits on the white window.
bool sitsOnBoard(int number) {
    return number == 134 || (number >= 141 && number <= 152) || (number >= 162 && number <= 177);
}

bool closeTo(QColor a, QColor b) {
    // The allowance applies to each channel separately: against the board's green value of 85,
    // anything from 79 to 91 passes.
    constexpr int tolerance = 6;
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// Collects warnings, such as the loader's complaint about a library that stayed mapped.
class WarningCatcher {
  public:
    // Installing a handler returns the one before it, which the destructor puts back. Catchers
    // must therefore end in the reverse order of their creation, as local objects do.
    WarningCatcher() { previous_ = qInstallMessageHandler(&WarningCatcher::handle); }
    ~WarningCatcher() { qInstallMessageHandler(previous_); }
    static QStringList& caught() {
        // The handler is a plain function pointer without an object, so the messages live in a
        // static list. It outlasts the catcher, and a test has to clear it before counting.
        static QStringList messages;
        return messages;
    }

  private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
        // Debug and info messages are dropped; warnings and anything graver are kept. Nothing is
        // passed on to the previous handler.
        if (type != QtDebugMsg && type != QtInfoMsg) {
            caught().append(message);
        }
    }
    QtMessageHandler previous_;
};

class HeldPicture : public testing::TestWithParam<Held> {};

TEST_P(HeldPicture, ComesAtItsSizeAndTwiceThatOnDenseScreens) {
    const Held held = GetParam();
    const PictureLibrary library(kBinDir);

    const QImage normal = library.picture(held.number);
    ASSERT_FALSE(normal.isNull());
    EXPECT_EQ(normal.size(), QSize(held.width, held.height));
    EXPECT_EQ(normal.devicePixelRatio(), 1.0);

    // Ratios between and beyond the stored sizes matter here: 1.25 and 3.0 must both give the
    // doubled picture. Picture 101, 150x25, then comes as 300x50 with a pixel ratio of 2, and so
    // still takes up 150x25 on the screen.
    for (const qreal ratio : {1.25, 2.0, 3.0}) {
        const QImage dense = library.picture(held.number, ratio);
        ASSERT_FALSE(dense.isNull()) << "ratio " << ratio;
        EXPECT_EQ(dense.size(), QSize(2 * held.width, 2 * held.height)) << "ratio " << ratio;
        EXPECT_EQ(dense.devicePixelRatio(), 2.0);
        EXPECT_EQ(dense.deviceIndependentSize(), QSizeF(held.width, held.height));
    }
}

TEST_P(HeldPicture, IsOpaqueWithCornersInTheColourItSitsOn) {
    const Held held = GetParam();
    const QColor ground = sitsOnBoard(held.number) ? QColor(0, 85, 25) : QColor(Qt::white);
    const PictureLibrary library(kBinDir);
    for (const qreal ratio : {1.0, 2.0}) {
        const QImage image = library.picture(held.number, ratio);
        ASSERT_FALSE(image.isNull());
        EXPECT_FALSE(image.hasAlphaChannel());
        // The last pixel lies at width - 1 and height - 1; the corners follow the actual image, so
        // they are right for the doubled size too.
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            EXPECT_TRUE(closeTo(image.pixelColor(corner), ground))
                << "corner " << corner.x() << "," << corner.y() << " at ratio " << ratio << " is "
                << image.pixelColor(corner).name().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Library, HeldPicture, testing::ValuesIn(heldPictures()),
                         [](const testing::TestParamInfo<Held>& info) {
                             // The name must be unique and made of letters and digits, which the
                             // picture number ensures.
                             return "Picture" + std::to_string(info.param.number);
                         });

TEST(PictureLibrary, HoldsNoOtherNumber) {
    const PictureLibrary library(kBinDir);
    const std::vector<Held> held = heldPictures();
    const auto isHeld = [&](int number) {
        return std::any_of(held.begin(), held.end(),
                           [number](const Held& h) { return h.number == number; });
    };
    for (int number : {-1, 0, 100, 109, 120, 131, 132, 133, 184, 200}) {
        EXPECT_TRUE(library.picture(number).isNull()) << number;
        EXPECT_TRUE(library.picture(number, 2.0).isNull()) << number;
    }
    int found = 0;
    // Scans well past both ends of the used numbers, so a picture added to the library without a
    // row in the table shows up.
    for (int number = -5; number <= 400; ++number) {
        const bool present = !library.picture(number).isNull();
        EXPECT_EQ(present, isHeld(number)) << number;
        found += present ? 1 : 0;
    }
    // The comparison number by number cannot see a number listed twice in the table, but the count
    // can: the list would then be longer than the pictures found.
    EXPECT_EQ(found, static_cast<int>(held.size()));
}

TEST(PictureLibrary, LooksOfOneButtonDiffer) {
    // normal, pressed and (where there is one) selected
    const std::vector<std::vector<int>> buttons = {
        {110, 111, 129}, {101, 102, 116}, {112, 113, 130}, {114, 115, 135},
        {136, 137, 138}, {153, 154, 155}, {156, 157, 158}, {178, 179, 180},
        {181, 182, 183}, {117, 118, 119}, {121, 122, 123}, {159, 160, 161},
        {103, 104},      {105, 106},      {125, 126},      {127, 128},
    };
    const PictureLibrary library(kBinDir);
    for (const auto& looks : buttons) {
        for (std::size_t i = 0; i < looks.size(); ++i) {
            // Starting at i + 1 compares each pair once and no picture with itself: three pairs
            // for three looks, one for two.
            for (std::size_t j = i + 1; j < looks.size(); ++j) {
                EXPECT_NE(library.picture(looks[i]), library.picture(looks[j]))
                    << looks[i] << " and " << looks[j];
            }
        }
    }
}

TEST(PictureLibraryBinding, ReleasesTheLibraryAfterEveryUseAndBindsItAgain) {
    WarningCatcher warnings;
    // The list may still hold messages caught in an earlier test.
    WarningCatcher::caught().clear();
    const PictureLibrary library(kBinDir);
    ASSERT_TRUE(QFile::exists(library.filePath()));
    // Without this starting point the later checks would say nothing about who left the library
    // mapped.
    ASSERT_FALSE(isLibraryMapped(library.filePath()));

    EXPECT_TRUE(library.isAvailable());
    EXPECT_FALSE(isLibraryMapped(library.filePath()));

    const QImage first = library.picture(139);
    ASSERT_FALSE(first.isNull());
    EXPECT_FALSE(isLibraryMapped(library.filePath()));
    // The pictures left with the library...
    EXPECT_FALSE(QFile::exists(QStringLiteral(":/bildwerk/139")));
    // ...while the image already read is a copy of its own.
    EXPECT_EQ(first.pixelColor(0, 0), QColor(Qt::white));

    // A second read after the release shows that the library can be bound anew and gives the same
    // pixels.
    const QImage again = library.picture(139);
    EXPECT_EQ(again, first);
    EXPECT_FALSE(isLibraryMapped(library.filePath()));
    EXPECT_TRUE(WarningCatcher::caught().isEmpty())
        << WarningCatcher::caught().join(QLatin1Char('\n')).toStdString();
}

TEST(PictureLibraryBinding, APictureReadBeforeIsNotGivenOnceTheLibraryIsGone) {
    // The decoded pictures are kept, but only to spare decoding them again: without the library
    // there are no pictures, whatever was read before.
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString copy = QDir(folder.path()).filePath(QStringLiteral("libbildwerk.so"));
    ASSERT_TRUE(QFile::copy(QDir(kBinDir).filePath(QStringLiteral("libbildwerk.so")), copy));
    const PictureLibrary library(folder.path());
    // Both sizes are read first, so that any kept copy exists by the time the file goes. Without
    // these reads the null results below would prove nothing.
    ASSERT_FALSE(library.picture(101).isNull());
    ASSERT_FALSE(library.picture(101, 2.0).isNull());

    ASSERT_TRUE(QFile::remove(copy));
    EXPECT_TRUE(library.picture(101).isNull());
    EXPECT_TRUE(library.picture(101, 2.0).isNull());
}

TEST(PictureLibraryBinding, ALibraryHeldElsewhereIsSeenAndReported) {
    const PictureLibrary library(kBinDir);
    // The loader counts the holds on a library. This one keeps it mapped when the picture reader
    // gives up its own.
    void* held = dlopen(QFile::encodeName(library.filePath()).constData(), RTLD_NOW);
    ASSERT_NE(held, nullptr) << dlerror();
    EXPECT_TRUE(isLibraryMapped(library.filePath()));

    // A picture read meanwhile cannot unload the library; the loader says so and leaves the
    // other hold alone.
    WarningCatcher warnings;
    WarningCatcher::caught().clear();
    EXPECT_FALSE(library.picture(101).isNull());
    // An ASSERT, because front() below needs a message in the list.
    ASSERT_EQ(WarningCatcher::caught().size(), 1);
    EXPECT_TRUE(WarningCatcher::caught().front().contains(QStringLiteral("stayed mapped")));
    EXPECT_TRUE(isLibraryMapped(library.filePath()));

    // The last hold goes here, and only then does the mapping end.
    dlclose(held);
    EXPECT_FALSE(isLibraryMapped(library.filePath()));
    EXPECT_FALSE(isLibraryMapped(QString()));
    EXPECT_FALSE(isLibraryMapped(QStringLiteral("/nonexistent/libbildwerk.so")));
}

TEST(PictureLibraryBinding, DirectoryWithoutTheLibraryIsNotAvailable) {
    // The test program's own folder, on its library search path, holds the library; it must not
    // be found from there.
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const PictureLibrary library(empty.path());
    // The path is formed even though no file lies there.
    EXPECT_EQ(library.filePath(), QDir(empty.path()).filePath(QStringLiteral("libbildwerk.so")));
    EXPECT_FALSE(library.isAvailable());
    EXPECT_TRUE(library.picture(101).isNull());
    EXPECT_TRUE(library.picture(101, 2.0).isNull());
}

TEST(PictureLibraryBinding, FileThatIsNoLibraryIsNotAvailable) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile fake(QDir(folder.path()).filePath(QStringLiteral("libbildwerk.so")));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("not a library");
    // Closing writes the buffered bytes out, so the loader meets the text and not an empty file.
    fake.close();
    const PictureLibrary library(folder.path());
    EXPECT_FALSE(library.isAvailable());
    EXPECT_TRUE(library.picture(101).isNull());
}

TEST(PictureLibraryBinding, EmptyDirectoryMeansTheProgramsOwnAndRelativeOnesAreMadeAbsolute) {
    // Braces are needed: with round brackets this line would declare a function instead of an
    // object.
    const PictureLibrary own{QString()};
    EXPECT_EQ(
        own.filePath(),
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("libbildwerk.so")));
    EXPECT_TRUE(own.isAvailable());

    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(kBinDir));
    const PictureLibrary relative(QStringLiteral("."));
    // The old directory is restored before the checks. The path must therefore have been made
    // absolute in the constructor; if "." were resolved later, it would mean a different folder.
    QDir::setCurrent(previous);
    EXPECT_TRUE(QFileInfo(relative.filePath()).isAbsolute()) << relative.filePath().toStdString();
    EXPECT_TRUE(relative.isAvailable());
}

} // namespace

namespace {

// The window draws through tryShowPicture: the picture it is shown is the one picture() gives,
// seen while the library is bound, whether it is stored packed or as it is drawn.
TEST(PictureLibraryBinding, ShowsThePictureWhileBoundAndReleasesAfter) {
    const PictureLibrary library(kBinDir);
    // Picture 110 appears twice in a row, so the second showing is tested after the same picture
    // has already been read.
    const struct {
        int number;
        qreal ratio;
    } cases[] = {{139, 1.0}, {124, 1.0}, {139, 2.0}, {110, 1.0}, {110, 1.0}, {141, 2.0}};
    for (const auto& c : cases) {
        QImage seen;
        bool boundMeanwhile = false;
        EXPECT_EQ(library.tryShowPicture(c.number, c.ratio,
                                         [&](const QImage& picture) {
                                             boundMeanwhile = isLibraryMapped(library.filePath());
                                             // A deep copy is needed, since the pixels may lie in
                                             // the library's own memory, which is gone once the
                                             // call returns. Plain assignment would only share
                                             // them.
                                             seen = picture.copy();
                                             seen.setDevicePixelRatio(picture.devicePixelRatio());
                                         }),
                  PictureLibrary::Shown::Yes)
            << c.number;
        EXPECT_TRUE(boundMeanwhile) << c.number;
        // Checked before picture() is called below, as that binds and releases the library itself.
        EXPECT_FALSE(isLibraryMapped(library.filePath())) << c.number;
        const QImage expected = library.picture(c.number, c.ratio);
        EXPECT_EQ(seen, expected) << c.number;
        EXPECT_EQ(seen.devicePixelRatio(), expected.devicePixelRatio()) << c.number;
    }
    bool called = false;
    // Here the two failures are told apart, while picture() answers both with a null image. The
    // callback must not run in either case.
    EXPECT_EQ(library.tryShowPicture(100, 1.0, [&](const QImage&) { called = true; }),
              PictureLibrary::Shown::NoSuchPicture);
    EXPECT_EQ(PictureLibrary(QDir::tempPath())
                  .tryShowPicture(139, 1.0, [&](const QImage&) { called = true; }),
              PictureLibrary::Shown::NoLibrary);
    EXPECT_FALSE(called);
}

} // namespace
