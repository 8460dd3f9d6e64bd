/*
 * Brings up a private dbus-daemon, reads the address it prints, starts the AT-SPI launcher against
 * that address and asks the bus over and over until it hands out the AT-SPI address. The
 * constructor blocks through all of this. It sets address_ as its last step, so each early return
 * leaves isRunning() false, while the destructor still stops whatever had been started.
 */
#include "sessionbus.h"

#include <QFile>
#include <QProcessEnvironment>
#include <thread>

#include <chrono>
#include <cstdio>

namespace compare {

namespace {

using namespace std::chrono_literals;

// Limit for each single wait on a child process, also used as the grace period in stop().
constexpr int kStartMs = 10000;
constexpr auto kGiveUpAfter = 20s;
constexpr auto kPollInterval = 50ms;

// Distributions install the launcher in different places; the first path that exists is taken.
const char* const kBusLaunchers[] = {"/usr/libexec/at-spi-bus-launcher",
                                     "/usr/lib/at-spi2-core/at-spi-bus-launcher"};

// Accepts null because accessibilityBus_ is never made if the constructor gives up early.
void stop(QProcess* process) {
    if (process == nullptr || process->state() == QProcess::NotRunning) {
        return;
    }
    process->terminate();
    if (!process->waitForFinished(kStartMs)) {
        process->kill();
        process->waitForFinished();
    }
}

} // namespace

SessionBus::SessionBus() {
    daemon_ = std::make_unique<QProcess>();
    // --nofork keeps the daemon our direct child, so that stop() ends the right process.
    daemon_->start(QStringLiteral("dbus-daemon"),
                   {QStringLiteral("--session"), QStringLiteral("--nofork"),
                    QStringLiteral("--print-address")});
    if (!daemon_->waitForStarted(kStartMs) || !daemon_->waitForReadyRead(kStartMs)) {
        std::fprintf(stderr, "The session bus did not start (dbus-daemon, package dbus-daemon)\n");
        return;
    }
    const QString address = QString::fromUtf8(daemon_->readLine()).trimmed();
    if (address.isEmpty()) {
        std::fprintf(stderr, "The session bus gave no address\n");
        return;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Only the children started with `env` see the new address; this process's own environment
    // stays as it was.
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), address);

    QString launcher;
    for (const char* path : kBusLaunchers) {
        if (QFile::exists(QString::fromLatin1(path))) {
            launcher = QString::fromLatin1(path);
            break;
        }
    }
    if (launcher.isEmpty()) {
        std::fprintf(stderr, "No at-spi-bus-launcher (package at-spi2-core)\n");
        return;
    }
    accessibilityBus_ = std::make_unique<QProcess>();
    accessibilityBus_->setProcessEnvironment(env);
    accessibilityBus_->start(launcher, {QStringLiteral("--launch-immediately")});
    if (!accessibilityBus_->waitForStarted(kStartMs)) {
        std::fprintf(stderr, "at-spi-bus-launcher did not start\n");
        return;
    }
    // Ready once the session bus hands out the AT-SPI bus's address.
    const auto deadline = std::chrono::steady_clock::now() + kGiveUpAfter;
    while (std::chrono::steady_clock::now() < deadline) {
        QProcess ask;
        ask.setProcessEnvironment(env);
        ask.start(QStringLiteral("dbus-send"),
                  {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                   QStringLiteral("--dest=org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                   QStringLiteral("org.a11y.Bus.GetAddress")});
        // A zero exit status alone is not enough: the reply must also contain a unix: address.
        if (ask.waitForFinished(kStartMs) && ask.exitCode() == 0 &&
            ask.readAllStandardOutput().contains("unix:")) {
            address_ = address.toStdString();
            return;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    std::fprintf(stderr, "The AT-SPI bus did not answer within %lld s\n",
                 static_cast<long long>(kGiveUpAfter.count()));
}

SessionBus::~SessionBus() {
    // The launcher is a client of the daemon's bus, so it goes first.
    stop(accessibilityBus_.get());
    stop(daemon_.get());
}

} // namespace compare
