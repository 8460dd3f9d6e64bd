#pragma once

#include <QUrl>

#include <string_view>

namespace platform {

// Opens a web address with the user's default browser. The result is not reported.
void openWebAddress(std::string_view url);
// Opens a new message to the address in the user's default mail program, with the subject set.
void openMailMessage(std::string_view address, std::string_view subject);

// The mailto address that openMailMessage opens, with the subject properly encoded.
QUrl mailMessageUrl(std::string_view address, std::string_view subject);

} // namespace platform
