/*
 * Turns UTF-8 text into QUrl values and hands them to the desktop's registered handlers through
 * QDesktopServices, ignoring its success result.
 */
#include "links.h"

#include <QDesktopServices>
#include <QString>
#include <QUrlQuery>

namespace platform {
namespace {

// The length is passed along because a string_view need not end in a null character.
QString toQString(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

} // namespace

void openWebAddress(std::string_view url) {
    // Tolerant parsing repairs small slips, such as a space in the path, instead of rejecting the
    // address.
    QDesktopServices::openUrl(QUrl(toQString(url), QUrl::TolerantMode));
}

QUrl mailMessageUrl(std::string_view address, std::string_view subject) {
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(toQString(address));
    QUrlQuery query;
    // Fully encoded, so that '&', '+' or '#' in a subject cannot end or change the query.
    query.addQueryItem(QStringLiteral("subject"),
                       QString::fromLatin1(QUrl::toPercentEncoding(toQString(subject))));
    url.setQuery(query);
    return url;
}

void openMailMessage(std::string_view address, std::string_view subject) {
    QDesktopServices::openUrl(mailMessageUrl(address, subject));
}

} // namespace platform
