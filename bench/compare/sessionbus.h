#pragma once

// A private session bus with the AT-SPI bus beside it, as a desktop has them: Qt's accessibility
// bridge asks the session bus for the AT-SPI bus while a window starts, and takes a different
// way without one (as under CI).

#include <QProcess>

#include <memory>
#include <string>

namespace compare {

class SessionBus {
  public:
    SessionBus();
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    // True once both buses answer; otherwise why not is on stderr.
    bool isRunning() const { return !address_.empty(); }
    // The DBUS_SESSION_BUS_ADDRESS=... entry of a program's environment.
    std::string environmentEntry() const { return "DBUS_SESSION_BUS_ADDRESS=" + address_; }

  private:
    std::unique_ptr<QProcess> daemon_;
    std::unique_ptr<QProcess> accessibilityBus_;
    std::string address_;
};

} // namespace compare
