// The names a screen reader gives the answer fields.

#include "codenumbers.h"
#include "core/fieldnames.h"

#include <gtest/gtest.h>

namespace {

struct NameCase {
    const char* what;
    int page;
    int resultForm;
    int index;
    const char* name;
};

// Indexes step by three per row in any form. Cell 6 of a column matrix is therefore row 6 / 3 + 1
// = 3, column 6 % 3 + 1 = 1. Results of a single value get a word instead, and index 9 is the
// determinant beside the adjugate.
constexpr NameCase kNameCases[] = {
    {"first cell", 2, 7, 0, "Zeile 1, Spalte 1"},
    {"row two, column three", 1, 7, 5, "Zeile 2, Spalte 3"},
    {"last cell", 4, 7, 8, "Zeile 3, Spalte 3"},
    {"a column matrix", 3, 5, 6, "Zeile 3, Spalte 1"},
    {"not defined", 2, 8, 0, "Ergebnis"},
    {"a scalar product", 4, 9, 0, "Ergebnis"},
    {"determinant page", 5, 11, 0, "det A"},
    {"under the fraction bar", 6, 4, 9, "det A"},
    {"adjugate cell", 6, 4, 4, "Zeile 2, Spalte 2"},
};

TEST(FieldNames, EachFieldSaysWhereItIs) {
    for (const NameCase& c : kNameCases) {
        EXPECT_EQ(fieldnames::gridCellName(asPage(c.page), asForm(c.resultForm), c.index), c.name)
            << c.what;
    }
}

} // namespace
