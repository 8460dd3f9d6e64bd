// A second program on the learner's file, for the tests that kill it or run two at once:
//   progress_writer record FILE COUNT SKILL   records COUNT answers, printing "committed N" after
//                                             each answer that is in the file
//   progress_writer lock FILE                 holds an exclusive lock until its input closes
//   progress_writer reserve FILE MS           holds the write lock, which lets others read, for
//                                             MS milliseconds

#include "codenumbers.h"
#include "progress/sqliteanswerlog.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace {

constexpr int kUsage = 2;
constexpr int kNotOpened = 3;
constexpr int kNotWritten = 4;

int record(const QString& file, int count, const std::string& skill) {
    progress::SqliteAnswerLog log(file);
    log.open();
    if (!log.isOpen()) {
        std::fprintf(stderr, "%s\n", log.problemSentence().c_str());
        return kNotOpened;
    }
    progress::RecordedAnswer answer;
    answer.page = Page::Product;
    answer.skill = skill;
    answer.exercise = "A = (1, 2; 3, 4). Gesucht: das Produkt A mal B.";
    answer.answer = "(7, 10; 15, 22)";
    for (int n = 1; n <= count; ++n) {
        answer.timeUtc = n;
        answer.right = n % 2 == 0;
        log.record(answer);
        if (log.pendingCount() == 0) {
            std::printf("committed %d\n", n);
            std::fflush(stdout);
        }
    }
    return log.pendingCount() == 0 ? 0 : kNotWritten;
}

int lock(const QString& file) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(file);
    QSqlQuery query(db);
    if (!db.open() || !query.exec(QStringLiteral("BEGIN EXCLUSIVE"))) {
        return kNotOpened;
    }
    std::printf("locked\n");
    std::fflush(stdout);
    while (std::fgetc(stdin) != EOF) {
    }
    return 0;
}

int reserve(const QString& file, int ms) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
    db.setDatabaseName(file);
    QSqlQuery query(db);
    if (!db.open() || !query.exec(QStringLiteral("BEGIN IMMEDIATE"))) {
        return kNotOpened;
    }
    std::printf("locked\n");
    std::fflush(stdout);
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return query.exec(QStringLiteral("COMMIT")) ? 0 : kNotWritten;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const std::string mode = argc > 2 ? argv[1] : "";
    const QString file = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QString();
    if (mode == "record" && argc == 5) {
        return record(file, std::stoi(argv[3]), argv[4]);
    }
    if (mode == "lock") {
        return lock(file);
    }
    if (mode == "reserve" && argc == 4) {
        return reserve(file, std::stoi(argv[3]));
    }
    return kUsage;
}
