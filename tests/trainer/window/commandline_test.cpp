// The program itself answers --help, --version, an unknown option and a start without a display
// with a status and, on the error stream, at most one line, never an abort.

#include "commandline/programoptions.h"

#include "programrun.h"

#include <gtest/gtest.h>

namespace {

using programrun::Outcome;

// The program without any way to a display, unless `display` names one.
Outcome korvina(const QStringList& arguments, const QString& display = {}) {
    // QStringLiteral accepts only a string literal, so the build must define KORVINA_PROGRAM as a
    // quoted text.
    return programrun::run(QStringLiteral(KORVINA_PROGRAM), arguments, display);
}

// Asks for exactly one newline, at the very end. An empty text fails, and so do "a" and "a\nb\n".
bool oneLine(const QString& text) {
    return text.endsWith('\n') && text.count('\n') == 1;
}

TEST(ProgramCommandLine, HelpPrintsEveryOptionInGermanAndEndsWithStatusZero) {
    const Outcome run = korvina({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, QString());
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("Aufruf: Korvina"))) << run.out.toStdString();
    for (const programoptions::Option& option : programoptions::kOptions) {
        // The length is passed along with the pointer, so the conversion does not depend on a
        // terminating zero after the name.
        const QString called = QString::fromUtf8(option.name.data(), option.name.size());
        // The newline and two blanks before the name and the blank after it tie the match to a
        // whole option at the start of a help line. A name that is only the beginning of a longer
        // one, or is mentioned within a sentence, does not count.
        EXPECT_TRUE(run.out.contains(QStringLiteral("\n  ") + called + ' '))
            << called.toStdString();
    }
    EXPECT_TRUE(run.out.contains(QStringLiteral("(1 bis 20; ohne: 5)")))
        << "the limits are filled in";
}

TEST(ProgramCommandLine, VersionPrintsTheProjectsVersionAndEndsWithStatusZero) {
    const Outcome run = korvina({"--version"});
    EXPECT_EQ(run.status, 0);
    // The adjacent literals join into one text, so the version macro must be a string literal too.
    // The whole output is compared, including its single newline.
    EXPECT_EQ(run.out, QStringLiteral("Korvina " KORVINA_EXPECTED_VERSION "\n"));
    EXPECT_EQ(run.err, QString());
}

// Status 2 stands for arguments the program refuses and status 1 for a display it cannot use. Each
// refusal has to leave standard output empty.
TEST(ProgramCommandLine, RefusalsAreOneLineWithTheirStatusAndNeverAnAbort) {
    struct Case {
        const char* name;
        QStringList arguments;
        QString display;
        int status;
        QString begins;
    };
    const QString noDisplay = QStringLiteral("Korvina braucht eine grafische Oberfläche");
    // No X server listens there.
    const QString unreachable = QStringLiteral(":1023");
    // Two rows fix the order of the checks. "--bogus" with an unreachable display still ends with
    // 2, so the arguments are judged before the display is tried; "--progress f.sqlite" is
    // accepted as an argument and therefore gets as far as the missing display, status 1.
    const Case cases[] = {
        {"unknown option", {"--bogus"}, {}, 2, "Korvina: unbekannte Angabe \"--bogus\""},
        {"stray argument", {"lernstand.sqlite"}, {}, 2, "Korvina: unbekannte Angabe"},
        {"unknown option beside a display", {"--bogus"}, unreachable, 2, "Korvina: unbekannte"},
        {"--progress without its file", {"--progress"}, {}, 2, "Korvina: --progress braucht"},
        {"no display", {}, {}, 1, noDisplay},
        {"no display, a file to record into", {"--progress", "f.sqlite"}, {}, 1, noDisplay},
        {"a display that cannot be reached", {}, unreachable, 1, noDisplay},
        {"Qt's own platform without a display", {"-platform", "xcb"}, {}, 1, noDisplay},
    };
    for (const Case& c : cases) {
        const Outcome run = korvina(c.arguments, c.display);
        EXPECT_EQ(run.status, c.status) << c.name << ": " << run.err.toStdString();
        // Only the beginning of the message is fixed, while the one-line rule covers the whole of
        // it, so text that follows the beginning may vary but may not wrap.
        EXPECT_TRUE(oneLine(run.err) && run.err.startsWith(c.begins))
            << c.name << ": " << run.err.toStdString();
        EXPECT_EQ(run.out, QString()) << c.name;
    }
}

} // namespace
