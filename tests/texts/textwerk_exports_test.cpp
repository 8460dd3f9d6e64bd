#include "exported_symbols.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The trainer binds these four by name; anything more would be an accidental interface.
TEST(TextwerkExportsTest, ExactlyTheFourCatalogueFunctions) {
    const std::vector<std::string> expected = {"Text", "Text_berechnen", "Text_nicht",
                                               "yButton_Position"};
    EXPECT_EQ(korvina::test::defined_dynamic_symbols(TEXTWERK_LIBRARY_PATH), expected);
}

} // namespace
