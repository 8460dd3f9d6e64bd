#pragma once

// Files and processes for the tests of the learner's answer file.

#include "codenumbers.h"
#include "progress/sqliteanswerlog.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

#include <gtest/gtest.h>

#include <atomic>

namespace progresstest {

// Qt SQL loads its driver through the application object.
class CoreApplication : public ::testing::Environment {
  public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "progress_test";
        static char* argv[] = {name, nullptr};
        app_ = new QCoreApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

  private:
    QCoreApplication* app_ = nullptr;
};

inline progress::RecordedAnswer sampleAnswer(int n, std::string skill = "addieren.2x2") {
    progress::RecordedAnswer a;
    a.timeUtc = 1'800'000'000 + n;
    a.page = Page::Sum;
    a.skill = std::move(skill);
    a.exercise = "A = (1, 2; 3, 4). B = (5, 6; 7, 8). Gesucht: die Summe A plus B.";
    a.answer = "(6, 8; 10, " + std::to_string(n) + ")";
    a.right = n % 2 == 0;
    a.seconds = 2.5;
    return a;
}

// Every file of a folder with its bytes.
inline QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::ReadOnly)) {
            files.insert(name, file.readAll());
        }
    }
    return files;
}

// A query on a connection of its own, outside any log: what another program sees.
inline QVariant queryValue(const QString& path, const QString& sql) {
    static std::atomic<int> counter{0};
    const QString name = QStringLiteral("raw-%1").arg(counter++);
    QVariant value;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            for (const QString& statement : sql.split(QLatin1Char('|'))) {
                if (query.exec(statement) && query.next()) {
                    value = query.value(0);
                }
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return value;
}

// A sound file of the current version with `count` answers, in the rollback-journal mode so
// that its bytes stay put while nobody writes.
inline void makeFile(const QString& path, int count) {
    {
        progress::SqliteAnswerLog log(path);
        log.open();
        for (int n = 0; n < count; ++n) {
            log.record(sampleAnswer(n));
        }
    }
    queryValue(path, QStringLiteral("PRAGMA journal_mode = DELETE"));
}

} // namespace progresstest
