// The contact sheet: every picture of libbildwerk with its number, in all its looks, each on the
// background the window puts under it. The pictures come through the program's own loader, so
// the sheet also shows what the program will get.
//
//   picturesheet <folder of libbildwerk.so> <sheet.png> [scale]

#include "appicon.h"
#include "catalogue.h"
#include "pages.h"
#include "palette.h"
#include "picturelibrary.h"

#include <QGuiApplication>
#include <QPainter>

#include <cstdio>
#include <span>
#include <utility>
#include <vector>

namespace {

// Lengths here and below are logical pixels. main multiplies the sheet's size by the scale, so at
// scale 2 the file is 3080 pixels wide.
constexpr int kSheetWidth = 1540;
constexpr int kMargin = 24;
constexpr int kPad = 8;         // background shown around each picture
constexpr int kCaption = 18;    // number below each picture
constexpr int kGroupTitle = 20; // label above each group
constexpr int kGap = 26;
constexpr QColor kSheet{226, 230, 228};
constexpr QColor kCaptionInk{60, 70, 66};

using bildwerk::PictureEntry;

// The pointers lead into the catalogue, which has to outlive the groups. groupsOf gives each group
// at least one look, and drawGroup relies on that when it calls front().
struct Group {
    std::vector<const PictureEntry*> looks;
    // The information page once more, with its link buttons where the window puts them.
    bool withLinkButtons = false;
};

std::vector<Group> groupsOf(std::span<const PictureEntry> catalogue) {
    std::vector<Group> groups;
    for (const PictureEntry& entry : catalogue) {
        // Only neighbours are compared, so looks share a group only if they follow one another in
        // the catalogue with equal role and label. Verdict pictures each start a group of their
        // own. The empty() test comes first because back() needs an element.
        if (groups.empty() || groups.back().looks.front()->role != entry.role ||
            groups.back().looks.front()->label != entry.label ||
            entry.role == bildwerk::Role::VerdictRight ||
            entry.role == bildwerk::Role::VerdictWrong) {
            groups.push_back({});
        }
        groups.back().looks.push_back(&entry);
        if (entry.role == bildwerk::Role::Information) {
            groups.push_back({{&entry}, true});
        }
    }
    return groups;
}

const char* lookName(bildwerk::Look look) {
    switch (look) {
    case bildwerk::Look::Pressed:
        return "gedrückt";
    case bildwerk::Look::Selected:
        return "gewählt";
    case bildwerk::Look::Normal:
        break;
    }
    // Normal leaves the switch and lands here. Without a default label, a compiler can warn about
    // a look that was added to the enum but not handled.
    return "normal";
}

QString groupTitle(const PictureEntry& entry) {
    switch (entry.role) {
    case bildwerk::Role::VerdictRight:
        return QStringLiteral("Richtig");
    case bildwerk::Role::VerdictWrong:
        return QStringLiteral("Falsch");
    case bildwerk::Role::Undefined:
        return QStringLiteral("Nicht definiert");
    case bildwerk::Role::Header:
        return QStringLiteral("Kopfbild");
    case bildwerk::Role::MainMenu:
        return QStringLiteral("Hauptmenü");
    case bildwerk::Role::Information:
        return QStringLiteral("Informationsseite");
    default:
        // The length is passed along, so the label needs no terminating zero.
        return QString::fromUtf8(entry.label.data(), entry.label.size());
    }
}

int tileWidth(const PictureEntry& entry) {
    return entry.size.width + 2 * kPad;
}

// Padding goes between tiles only: two looks 100 wide give 116 + 8 + 116 = 240. drawGroup has to
// advance by the same steps, or neighbouring groups would overlap or drift apart.
int groupWidth(const Group& group) {
    int width = 0;
    for (const PictureEntry* entry : group.looks) {
        width += tileWidth(*entry) + (width > 0 ? kPad : 0);
    }
    return width;
}

// The tallest look decides: a height of 30 gives 20 + 30 + 16 + 18 = 84.
int groupHeight(const Group& group) {
    int height = 0;
    for (const PictureEntry* entry : group.looks) {
        height = std::max(height, entry->size.height);
    }
    return kGroupTitle + height + 2 * kPad + kCaption;
}

// Two pages of the window put together from the pictures at their places, to judge them in
// their surroundings. Only a preview: the window itself places them.
struct Placement {
    // Passed to the library to fetch the picture; x and y count from the window's top left corner.
    int number;
    int x;
    int y;
};
struct Fill {
    QRect rect;
    QColor colour;
};
struct WindowPreview {
    const char* title;
    std::span<const Placement> pictures;
    bool board;
};

constexpr QSize kWindow{917, 629};
// From outside in: a black line, a brown frame, a black line and the green field. The borders are
// 5, 10 and 5 wide, so the field starts at 175 + 20 = 195 and 100 + 20 = 120. Where rectangles
// overlap, they have the same colour.
constexpr Fill kBoard[] = {
    {{175, 100, 730, 5}, QColor(0, 0, 0)}, {{175, 475, 730, 5}, QColor(0, 0, 0)},
    {{175, 105, 5, 370}, QColor(0, 0, 0)}, {{900, 105, 5, 370}, QColor(0, 0, 0)},
    {{180, 105, 720, 10}, {100, 52, 4}},   {{180, 465, 720, 10}, {100, 52, 4}},
    {{180, 110, 10, 355}, {100, 52, 4}},   {{890, 110, 10, 355}, {100, 52, 4}},
    {{190, 115, 700, 5}, QColor(0, 0, 0)}, {{190, 460, 700, 5}, QColor(0, 0, 0)},
    {{190, 115, 5, 350}, QColor(0, 0, 0)}, {{885, 115, 5, 350}, QColor(0, 0, 0)},
    {{195, 120, 690, 340}, {0, 85, 25}},
};
constexpr Placement kMainMenuPage[] = {
    {110, 10, 100},  {101, 10, 140},  {112, 10, 180},  {114, 10, 220},
    {136, 10, 260},  {153, 10, 300},  {156, 10, 340},  {159, 245, 590},
    {121, 415, 590}, {117, 585, 590}, {103, 755, 590}, {139, 180, 60},
};
// The determinant page with one answer button held down and the last answer judged wrong.
constexpr Placement kDeterminantPage[] = {
    {140, 5, 5},     {110, 10, 100},  {101, 10, 140},  {112, 10, 180},  {114, 10, 220},
    {138, 10, 260},  {153, 10, 300},  {156, 10, 340},  {159, 245, 590}, {121, 415, 590},
    {117, 585, 590}, {103, 755, 590}, {141, 200, 200}, {142, 630, 200}, {149, 200, 241},
    {144, 630, 240}, {145, 200, 280}, {146, 630, 280}, {108, 470, 500}, {134, 420, 385},
};
constexpr WindowPreview kPreviews[] = {
    {"Fensterprobe: Hauptmenü", kMainMenuPage, false},
    {"Fensterprobe: Determinanten", kDeterminantPage, true},
};

class Sheet {
  public:
    Sheet(const platform::PictureLibrary& library, qreal scale)
        : library_(library), scale_(scale) {}

    // Lays out every group; with a painter it also draws. Returns the height used.
    int layout(const std::vector<Group>& groups, QPainter* painter) {
        int x = kMargin;
        int y = kMargin;
        int rowHeight = 0;
        for (const Group& group : groups) {
            const int width = groupWidth(group);
            // The right limit is 1540 - 24 = 1516. After a first group 240 wide, x is 290, so a
            // group of 1226 still fits and one of 1227 wraps. A group too wide for any row stays
            // at the margin instead of leaving an empty row above it.
            if (x > kMargin && x + width > kSheetWidth - kMargin) {
                x = kMargin;
                y += rowHeight + kGap;
                rowHeight = 0;
            }
            // Only drawing may depend on the painter. Positions move outside these branches, so
            // the measuring and the drawing pass reach the same height; otherwise the image would
            // cut off the end or leave blank space.
            if (painter != nullptr) {
                drawGroup(*painter, group, x, y);
            }
            x += width + kGap;
            rowHeight = std::max(rowHeight, groupHeight(group));
        }
        // Closes the last row, which no wrap has done.
        y += rowHeight + kGap;
        if (painter != nullptr) {
            drawIcons(*painter, y);
        }
        // 256 is the largest size in drawIcons; a larger icon there needs more room here, or the
        // first preview would cover it.
        y += kGroupTitle + 256 + kCaption + kGap;
        for (const WindowPreview& preview : kPreviews) {
            if (painter != nullptr) {
                drawPreview(*painter, preview, y);
            }
            y += kGroupTitle + kWindow.height() + kGap;
        }
        return y + kMargin;
    }

  private:
    void drawGroup(QPainter& painter, const Group& group, int x, int y) {
        painter.setPen(kCaptionInk);
        painter.setFont(titleFont());
        // drawText takes the baseline, so the title sits 14 pixels down in its band of 20.
        painter.drawText(QPoint(x, y + 14), groupTitle(*group.looks.front()));
        int tileX = x;
        const int tileY = y + kGroupTitle;
        for (const PictureEntry* entry : group.looks) {
            const QColor ground =
                bildwerk::sitsOnBoard(entry->role) ? bildwerk::palette::kBoard : Qt::white;
            painter.fillRect(tileX, tileY, tileWidth(*entry), entry->size.height + 2 * kPad,
                             ground);
            // Drawn at a point, not into a rectangle, the picture isn't stretched to the size in
            // the catalogue, so a mismatch shows against the padding.
            const QImage picture = library_.picture(entry->number, scale_);
            // A picture that could not be had leaves a magenta block of its catalogue size, so the
            // gap is easy to spot and the layout stays the same.
            if (picture.isNull()) {
                painter.fillRect(tileX + kPad, tileY + kPad, entry->size.width, entry->size.height,
                                 Qt::magenta);
            } else {
                painter.drawImage(QPoint(tileX + kPad, tileY + kPad), picture);
            }
            if (group.withLinkButtons) {
                drawLinkButtons(painter, QPoint(tileX + kPad, tileY + kPad));
            }
            painter.setPen(kCaptionInk);
            painter.setFont(captionFont());
            // The link button group is tested first, since it too has a single look and would
            // otherwise get a bare number.
            const QString caption =
                group.withLinkButtons ? QStringLiteral("124 mit 127 und 125, wie im Fenster")
                : group.looks.size() > 1
                    ? QStringLiteral("%1  %2").arg(entry->number).arg(lookName(entry->look))
                    : QString::number(entry->number);
            painter.drawText(QPoint(tileX, tileY + entry->size.height + 2 * kPad + 13), caption);
            tileX += tileWidth(*entry) + kPad;
        }
    }

    void drawLinkButtons(QPainter& painter, QPoint origin) {
        const std::pair<int, QRectF> buttons[] = {{127, bildwerk::kInfoMailButton},
                                                  {125, bildwerk::kInfoWebButton}};
        for (const auto& [number, place] : buttons) {
            // The places are relative to the information picture's corner, and toPoint rounds them
            // to whole pixels.
            painter.drawImage(origin + place.topLeft().toPoint(), library_.picture(number, scale_));
        }
    }

    void drawPreview(QPainter& painter, const WindowPreview& preview, int y) {
        painter.setPen(kCaptionInk);
        painter.setFont(titleFont());
        painter.drawText(QPoint(kMargin, y + 14), QString::fromUtf8(preview.title));
        const QPoint origin(kMargin, y + kGroupTitle);
        // White ground, then the board, then the pictures: each layer covers the one before, so
        // this order has to stay.
        painter.fillRect(QRect(origin, kWindow), Qt::white);
        if (preview.board) {
            for (const Fill& fill : kBoard) {
                painter.fillRect(fill.rect.translated(origin), fill.colour);
            }
        }
        for (const Placement& placement : preview.pictures) {
            painter.drawImage(origin + QPoint(placement.x, placement.y),
                              library_.picture(placement.number, scale_));
        }
    }

    void drawIcons(QPainter& painter, int y) {
        const QIcon icon = applicationIcon();
        painter.setPen(kCaptionInk);
        painter.setFont(titleFont());
        painter.drawText(QPoint(kMargin, y + 14), QStringLiteral("Programmsymbol"));
        int x = kMargin;
        // The icons stand at x = 24, 24 + 48 + 26 = 98 and 98 + 128 + 26 = 252.
        for (int size : {48, 128, 256}) {
            painter.drawPixmap(QPoint(x, y + kGroupTitle), icon.pixmap(QSize(size, size), scale_));
            painter.setFont(captionFont());
            painter.drawText(QPoint(x, y + kGroupTitle + size + 14),
                             QStringLiteral("%1 px").arg(size));
            x += size + kGap;
        }
    }

    // Both fonts are set in pixels because the title and caption bands have fixed heights; point
    // sizes would vary with the DPI.
    static QFont titleFont() {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(13);
        font.setBold(true);
        return font;
    }
    static QFont captionFont() {
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(11);
        return font;
    }

    // Only referenced, so the library has to outlive the sheet.
    const platform::PictureLibrary& library_;
    qreal scale_;
};

} // namespace

int main(int argc, char** argv) {
    // Has to happen before the application object exists, because its constructor loads the
    // platform plugin. Offscreen lets the tool run without a display; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    }
    QGuiApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // The program name counts as the first argument, so three means folder and output file are
    // there. Wrong usage returns 2, a failed run 1.
    if (arguments.size() < 3) {
        std::fprintf(stderr, "usage: picturesheet <library folder> <sheet.png> [scale]\n");
        return 2;
    }
    const platform::PictureLibrary library(arguments.at(1));
    if (!library.isAvailable()) {
        std::fprintf(stderr, "picturesheet: %s cannot be bound\n", qPrintable(library.filePath()));
        return 1;
    }
    const qreal scale = arguments.size() > 3 ? arguments.at(3).toDouble() : 1.0;

    const std::vector<Group> groups = groupsOf(bildwerk::pictureCatalogue());
    Sheet sheet(library, scale);
    // First pass, without a painter: the image can't be created until its height is known.
    const int height = sheet.layout(groups, nullptr);

    QImage image(QSize(kSheetWidth, height) * scale, QImage::Format_RGB32);
    // Lets the painter work in logical pixels while the image holds scale times as many each way.
    // It has to be set before the painter starts on the image.
    image.setDevicePixelRatio(scale);
    image.fill(kSheet);
    {
        // The enclosing block ends the painter before the image is saved, so all drawing is
        // finished by then.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::TextAntialiasing);
        sheet.layout(groups, &painter);
    }
    // QImage picks the format from the file name's suffix; an unknown suffix or an unwritable path
    // ends here.
    if (!image.save(arguments.at(2))) {
        std::fprintf(stderr, "picturesheet: cannot write %s\n", qPrintable(arguments.at(2)));
        return 1;
    }
    std::printf("picturesheet: wrote %s\n", qPrintable(arguments.at(2)));
    return 0;
}
