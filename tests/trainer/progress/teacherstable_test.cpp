// The teacher's table of one answer of every kind on every page, byte for byte as the golden
// file holds it: the words of the exercises and answers, the quoting, times, durations and marks.

#include "core/csvtable.h"
#include "teacherstable_cases.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(TeachersTable, EveryPageIsWrittenByteForByteAsTheGoldenFile) {
    const std::string table = progress::csvTable(teacherstable::everyPageAnswers());
    const std::string golden = teacherstable::fileBytes(TEACHERS_TABLE_GOLDEN);
    if (table != golden) {
        // For a look at what changed: the table as written now.
        std::filesystem::create_directories("csv-differences");
        std::ofstream("csv-differences/teachers_table.csv", std::ios::binary) << table;
    }
    EXPECT_EQ(table, golden) << TEACHERS_TABLE_GOLDEN;
}

} // namespace
