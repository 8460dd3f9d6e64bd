// Every scene rendered again and held against its approved picture, pixel for pixel. A scene that
// differs writes its new render and a difference picture beside it; `make approve-screenshots`
// copies the new renders over the approved pictures.
//
// Arguments after the GoogleTest ones: --approved=DIR (approved pictures, one folder per scale),
// --output=DIR (new renders and difference pictures), --fontconfig=FILE (the font configuration
// the approved pictures were drawn with) and --scale=N (the screen's scale factor).

#include "imagedifference.h"
#include "scenes.h"

#include "font.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QRawFont>

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>

namespace {

struct Settings {
    QString approved;
    QString output;
    QString fontconfig;
    int scale = 1;
};

Settings& settings() {
    static Settings s;
    return s;
}

// Representative scenes, approved once more on a screen scaled by two: every page kind, the
// score box, the board's widest texts and the form boxes.
constexpr const char* kScaleTwoScenes[] = {
    "main_menu",
    "info",
    "matrix_evaluation_counts",
    "matrix_p2_wrong_wide_answer_f4",
    "matrix_p4_wrong_f4",
    "square_5_feedback_wrong_button_proportional",
    "square_6_feedback_wrong_3x3_three_digits",
    "square_7_feedback_wrong_square",
    "gauss_rank_step_wrong_cell",
    "progress_window",
    "prozesse_graph_opened",
};

// The faces the window draws with and the installed faces they must resolve to. The head
// table's revision tells a changed font file, which would move glyphs, from a changed layout.
struct PinnedFace {
    const char* face;
    int weight;
    const char* family;
    const char* style;
    const char* revision;
    const char* package;
};

constexpr PinnedFace kPinnedFaces[] = {
    {"Verdana", 400, "DejaVu Sans", "Book", "2.370", "fonts-dejavu-core"},
    {"Verdana", 670, "DejaVu Sans", "Bold", "2.370", "fonts-dejavu-core"},
    {"Microsoft Sans Serif", 400, "Liberation Sans", "Regular", "2.100", "fonts-liberation2"},
};

QString headRevision(const QFont& font) {
    const QByteArray head = QRawFont::fromFont(font).fontTable("head");
    constexpr int kRevisionOffset = 4; // a 16.16 fixed-point number, big-endian
    if (head.size() < kRevisionOffset + 4) {
        return QStringLiteral("unknown");
    }
    const auto byte = [&](int i) {
        return static_cast<quint32>(static_cast<unsigned char>(head[kRevisionOffset + i]));
    };
    const quint32 fixed = byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
    return QString::number(fixed / 65536.0, 'f', 3);
}

// Empty when every pinned face is installed as approved; otherwise what is wrong, per face.
std::string unpinnedFaces() {
    std::string problems;
    for (const PinnedFace& pinned : kPinnedFaces) {
        const platform::Font font(platform::FontSpec{pinned.face, 20, 0, 0, pinned.weight});
        const QFontInfo info(font.qfont());
        const QString revision = headRevision(font.qfont());
        if (info.family() != QLatin1String(pinned.family) ||
            info.styleName() != QLatin1String(pinned.style)) {
            problems += std::string("font face ") + pinned.family + " " + pinned.style + " (for " +
                        pinned.face + ", weight " + std::to_string(pinned.weight) +
                        ") is missing; drawn with " + info.family().toStdString() + " " +
                        info.styleName().toStdString() + " instead. Install " + pinned.package +
                        " (make deps).\n";
        } else if (revision != QLatin1String(pinned.revision)) {
            problems += std::string("font face ") + pinned.family + " " + pinned.style +
                        " is revision " + revision.toStdString() + "; the approved pictures were " +
                        "drawn with revision " + pinned.revision + " from Debian 12's " +
                        pinned.package + ".\n";
        }
    }
    return problems;
}

const std::string& unpinnedFacesOnce() {
    static const std::string problems = unpinnedFaces();
    return problems;
}

QString scaleFolder(int scale) {
    return QStringLiteral("scale%1").arg(scale);
}

struct SceneAtScale {
    const Scene* scene;
    int scale;
};

std::vector<SceneAtScale> scenesAtScale(int scale) {
    std::vector<SceneAtScale> result;
    for (const Scene& scene : sortedScenes()) {
        bool wanted = scale == 1;
        for (const char* name : kScaleTwoScenes) {
            wanted = wanted || (scale == 2 && scene.name == name);
        }
        if (wanted) {
            result.push_back({&scene, scale});
        }
    }
    return result;
}

// Names the parameter in test output instead of dumping its bytes.
void PrintTo(const SceneAtScale& s, std::ostream* out) {
    *out << s.scene->name << " at scale " << s.scale;
}

class Screenshot : public ::testing::TestWithParam<SceneAtScale> {};

TEST_P(Screenshot, MatchesApprovedPicture) {
    const auto [scene, scale] = GetParam();
    const std::string& faces = unpinnedFacesOnce();
    ASSERT_TRUE(faces.empty()) << faces;
    ASSERT_EQ(qApp->devicePixelRatio(), scale) << "run with --scale=" << scale;
    ASSERT_FALSE(settings().approved.isEmpty() || settings().output.isEmpty())
        << "run with --approved=DIR --output=DIR";

    const QString name = QString::fromStdString(scene->name);
    const QDir output(QDir(settings().output).filePath(scaleFolder(scale)));
    const QString renderFile = output.filePath(name + ".png");
    const QString differenceFile = output.filePath(name + ".difference.png");
    // Only what this run finds stays behind, so approving never picks up an old render.
    QFile::remove(renderFile);
    QFile::remove(differenceFile);

    const QImage rendered = renderScene(*scene);
    ASSERT_FALSE(rendered.isNull());
    const QString approvedFile =
        QDir(settings().approved).filePath(scaleFolder(scale) + "/" + name + ".png");
    const QImage approved(approvedFile);

    if (approved.isNull()) {
        ASSERT_TRUE(output.mkpath(".") && rendered.save(renderFile)) << renderFile.toStdString();
        FAIL() << "no approved picture " << approvedFile.toStdString()
               << "\n  new render: " << renderFile.toStdString()
               << "\n  look at it, then run `make approve-screenshots`";
    }
    const ImageDifference difference = compareImages(approved, rendered);
    if (difference.changedPixels == 0) {
        return;
    }
    ASSERT_TRUE(output.mkpath(".") && rendered.save(renderFile) &&
                difference.picture.save(differenceFile))
        << output.path().toStdString();
    const QRect& area = difference.changedArea;
    FAIL() << difference.changedPixels << " pixels changed within (" << area.left() << ", "
           << area.top() << ") - (" << area.right() << ", " << area.bottom() << ")"
           << (approved.size() != rendered.size() ? " and the size changed" : "")
           << "\n  new render:         " << renderFile.toStdString()
           << "\n  difference picture: " << differenceFile.toStdString()
           << "\n  approved picture:   " << approvedFile.toStdString()
           << "\n  if the change is meant: make approve-screenshots";
}

std::string sceneName(const ::testing::TestParamInfo<SceneAtScale>& info) {
    return info.param.scene->name;
}

INSTANTIATE_TEST_SUITE_P(Scale1, Screenshot, ::testing::ValuesIn(scenesAtScale(1)), sceneName);
INSTANTIATE_TEST_SUITE_P(Scale2, Screenshot, ::testing::ValuesIn(scenesAtScale(2)), sceneName);

// A picture without its scene would never be compared again: a renamed scene leaves one behind.
TEST(ApprovedPictures, EachBelongsToAScene) {
    for (int scale : {1, 2}) {
        std::set<QString> expected;
        for (const SceneAtScale& s : scenesAtScale(scale)) {
            expected.insert(QString::fromStdString(s.scene->name) + ".png");
        }
        const QDir folder(QDir(settings().approved).filePath(scaleFolder(scale)));
        for (const QString& file : folder.entryList({"*.png"}, QDir::Files)) {
            EXPECT_TRUE(expected.count(file))
                << folder.filePath(file).toStdString() << " belongs to no scene at scale " << scale;
        }
    }
}

// Strips the arguments this test knows; GoogleTest has taken its own already.
void readSettings(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const QString arg = QString::fromLocal8Bit(argv[i]);
        const QString value = arg.section(QLatin1Char('='), 1);
        if (arg.startsWith(QLatin1String("--approved="))) {
            settings().approved = value;
        } else if (arg.startsWith(QLatin1String("--output="))) {
            settings().output = value;
        } else if (arg.startsWith(QLatin1String("--fontconfig="))) {
            settings().fontconfig = value;
        } else if (arg.startsWith(QLatin1String("--scale="))) {
            settings().scale = value.toInt();
        }
    }
}

// Nothing of the caller's environment may reach the pixels: the screen's scale and font size,
// the widget style, and a user's or administrator's font configuration (hinting, smoothing, faces
// installed on top of the pinned packages).
void pinEnvironment() {
    const Settings& s = settings();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
    for (const char* variable :
         {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
          "QT_SCALE_FACTOR_ROUNDING_POLICY", "QT_FONT_DPI", "QT_STYLE_OVERRIDE", "FONTCONFIG_PATH",
          "FONTCONFIG_SYSROOT"}) {
        qunsetenv(variable);
    }
    if (s.scale != 1) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(s.scale));
    }
    if (!s.fontconfig.isEmpty()) {
        qputenv("FONTCONFIG_FILE", QFile::encodeName(s.fontconfig));
    }
    if (!s.output.isEmpty()) {
        // The pinned configuration keeps its font cache here, out of the user's home.
        qputenv("XDG_CACHE_HOME", QFile::encodeName(QDir(s.output).filePath("cache")));
    }
}

} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    readSettings(argc, argv);
    pinEnvironment();
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
