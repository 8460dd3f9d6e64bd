#include "words.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

using words::Word;

std::string_view wordAt(std::size_t index) {
    return words::word(static_cast<Word>(index));
}

TEST(Words, EveryIdHasItsOwnNonEmptyText) {
    std::map<std::string_view, std::size_t> firstId;
    for (std::size_t id = 0; id < words::kWordCount; ++id) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(wordAt(id).empty());
        const auto [at, fresh] = firstId.emplace(wordAt(id), id);
        EXPECT_TRUE(fresh) << "\"" << wordAt(id) << "\" is id " << at->second << " already";
    }
}

// A sentence that uses %3 but not %2 lost a value, or a translation dropped one.
TEST(Words, PlaceholdersOfEverySentenceRunFromOne) {
    for (std::size_t id = 0; id < words::kWordCount; ++id) {
        const std::string_view text = wordAt(id);
        std::set<int> used;
        for (std::size_t i = 0; i + 1 < text.size(); ++i) {
            if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') {
                used.insert(text[i + 1] - '0');
            }
        }
        if (!used.empty()) {
            EXPECT_EQ(*used.rbegin(), static_cast<int>(used.size())) << text;
        }
    }
}

TEST(Words, FillPutsEachValueWhereItsNumberStands) {
    struct Case {
        std::string_view pattern;
        std::vector<std::string_view> values;
        std::string_view expected;
    };
    const std::vector<Case> cases{
        {"%1: %2 richtig", {"Summe", "3"}, "Summe: 3 richtig"},
        // A translation may put the values in another order.
        {"%2 von %1", {"A", "Zeile 2"}, "Zeile 2 von A"},
        {"%1 und %1", {"x"}, "x und x"},
        // A value is put in as it stands, even when it holds a placeholder itself.
        {"„%1“ %2", {"%2", "ok"}, "„%2“ ok"},
        // A number without a value stays, so a missing value shows.
        {"%1 und %2", {"a"}, "a und %2"},
        {"100 %", {}, "100 %"},
        {"%", {"a"}, "%"},
        {"%0 %1", {"a"}, "%0 a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern));
        std::string out;
        switch (c.values.size()) {
        case 0:
            out = words::fill(c.pattern, {});
            break;
        case 1:
            out = words::fill(c.pattern, {c.values[0]});
            break;
        default:
            out = words::fill(c.pattern, {c.values[0], c.values[1]});
            break;
        }
        EXPECT_EQ(out, c.expected);
    }
}

TEST(Words, FillByIdUsesTheTable) {
    EXPECT_EQ(words::fill(Word::CellField, {"2", "3"}), "Zeile 2, Spalte 3");
    EXPECT_EQ(words::fill(Word::ScorePercent, {"75"}), "    75 Prozent richtig    ");
}

} // namespace
