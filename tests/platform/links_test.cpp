/*
 * Checks that a mail URL carries its subject through percent-encoding and back, and that opening a
 * mail or web address ends in QDesktopServices. The parameterised test compares both the encoded
 * and the decoded form; the second test routes two URL schemes to a recording object and then
 * reads what arrived.
 */
#include "links.h"

#include <QDesktopServices>
#include <QObject>
#include <QUrlQuery>

#include <gtest/gtest.h>

namespace {

class UrlCatcher : public QObject {
    Q_OBJECT
  public:
    QList<QUrl> urls;
  public slots:
    // Found by the name "open" through Qt's meta-object, so it must stay a slot that takes one
    // QUrl.
    void open(const QUrl& url) { urls.append(url); }
};

struct MailCase {
    const char* subject;
    const char* encoded;
};

class MailAddress : public ::testing::TestWithParam<MailCase> {};

TEST_P(MailAddress, SubjectIsEncodedAndReadsBackUnchanged) {
    const QUrl url = platform::mailMessageUrl("info@maker.example", GetParam().subject);
    EXPECT_EQ(url.toEncoded().toStdString(), GetParam().encoded);
    EXPECT_EQ(QUrlQuery(url).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QString::fromUtf8(GetParam().subject));
    EXPECT_EQ(url.path(), QStringLiteral("info@maker.example"));
}

// In the second case the space becomes %20, & becomes %26, + becomes %2B, # becomes %23 and ä
// becomes its two UTF-8 bytes, %C3%A4.
INSTANTIATE_TEST_SUITE_P(
    Subjects, MailAddress,
    ::testing::Values(MailCase{"Korvina", "mailto:info@maker.example?subject=Korvina"},
                      MailCase{"Korvina & Co+1 #2 ä",
                               "mailto:info@maker.example?subject=Korvina%20%26%20Co%2B1%20%"
                               "232%20%C3%A4"}));

TEST(Links, OpenGoesToTheDesktopsHandlers) {
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &catcher, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    platform::openMailMessage("info@maker.example", "Korvina");
    platform::openWebAddress("https://www.maker.example");
    // Handlers are process-wide. They are taken back before ASSERT_EQ, which leaves the test at
    // once on failure.
    QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_EQ(catcher.urls[0].toString(),
              QStringLiteral("mailto:info@maker.example?subject=Korvina"));
    EXPECT_EQ(catcher.urls[1].toString(), QStringLiteral("https://www.maker.example"));
}

} // namespace

#include "links_test.moc"
