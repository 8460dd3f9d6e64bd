#pragma once

// The learner's recording switch as a settings value: for which answer files recording is off.
// It lives in the settings, apart from the answer file, so that it works and is kept even while
// that file cannot be used, and one file's switch leaves the others alone.

#include <QSettings>
#include <QString>
#include <QStringList>

namespace progress {

class RecordingSwitch {
  public:
    // Recording is on for every file the learner has not turned it off for.
    bool isOn(const QString& database) const { return !offFor_.contains(database); }
    void setOn(const QString& database, bool on);

    void load(const QSettings& settings);
    void save(QSettings& settings) const;

  private:
    // Absolute paths of answer files.
    QStringList offFor_;
};

} // namespace progress
