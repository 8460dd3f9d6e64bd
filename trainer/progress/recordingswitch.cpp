/*
 * Keeps the list of answer files with recording off, and moves it to and from one settings key.
 */
#include "progress/recordingswitch.h"

namespace progress {

namespace {

constexpr QLatin1String kRecordingOffKey{"Lernstand/AufzeichnungAus"};

} // namespace

void RecordingSwitch::setOn(const QString& database, bool on) {
    // Removing the path first keeps it from being listed twice.
    offFor_.removeAll(database);
    if (!on) {
        offFor_.append(database);
    }
}

void RecordingSwitch::load(const QSettings& settings) {
    offFor_ = settings.value(kRecordingOffKey).toStringList();
}

void RecordingSwitch::save(QSettings& settings) const {
    settings.setValue(kRecordingOffKey, offFor_);
}

} // namespace progress
