// What is read out for a new page or result form: pieces joined into sentences, none doubled.

#include "core/spokenpage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Hands lists of text pieces to spokenpage::joined and compares the whole string that comes back,
// blanks and stops included. The rows run from no pieces at all to pieces that already end in a
// mark of their own. A last test checks the sentences for the form box and for a whole page, where
// the title gets a stop and the task keeps its exclamation mark.
struct JoinCase {
    const char* name;
    std::vector<std::string> pieces;
    const char* words;
};

class Joined : public ::testing::TestWithParam<JoinCase> {};

TEST_P(Joined, EndsEachPieceAsASentenceOnce) {
    EXPECT_EQ(spokenpage::joined(GetParam().pieces), GetParam().words);
}

// An empty piece must leave neither a stop nor a second blank behind.
INSTANTIATE_TEST_SUITE_P(
    Pieces, Joined,
    ::testing::Values(JoinCase{"nothing", {}, ""}, JoinCase{"only_empty", {"", ""}, ""},
                      JoinCase{"title_gets_a_stop", {"Determinanten"}, "Determinanten."},
                      JoinCase{"own_stop_kept", {"Titel", "Berechne A!"}, "Titel. Berechne A!"},
                      JoinCase{"colon_ends_too", {"Frage:", "Antwort"}, "Frage: Antwort."},
                      JoinCase{"empty_left_out", {"Titel", "", "Form"}, "Titel. Form."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SpokenPage, NamesTheFormBoxBeforeItsItem) {
    EXPECT_EQ(spokenpage::formInWords("2x3-Matrix"), "Form der Ergebnismatrix: 2x3-Matrix");
    EXPECT_EQ(spokenpage::pageInWords("Determinanten", "Berechne bitte die Determinante!"),
              "Determinanten. Berechne bitte die Determinante!");
}

} // namespace
