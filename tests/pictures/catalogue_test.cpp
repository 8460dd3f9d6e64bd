/*
 * Holds the picture catalogue against a table written out by hand, so that a wrong label or look
 * in the catalogue does not go unnoticed. One test goes from the table to the catalogue through
 * findPicture, the other from the catalogue back to findPicture. A catalogue entry that the table
 * lacks is therefore checked for its unique number but not for its words. The tests share only the
 * constant table and can run in any order.
 */
#include "catalogue.h"

#include <gtest/gtest.h>

#include <string_view>

namespace {

using bildwerk::findPicture;
using bildwerk::Look;

struct Labelled {
    int number;
    std::string_view label;
    Look look;
};

// The words a learner reads on each button, and which look each number is.
constexpr Labelled kButtons[] = {
    {110, "Transponierte Matrix", Look::Normal},
    {111, "Transponierte Matrix", Look::Pressed},
    {129, "Transponierte Matrix", Look::Selected},
    {101, "Addition / Subtraktion", Look::Normal},
    {102, "Addition / Subtraktion", Look::Pressed},
    {116, "Addition / Subtraktion", Look::Selected},
    {112, "Multiplikation mit Skalar", Look::Normal},
    {113, "Multiplikation mit Skalar", Look::Pressed},
    {130, "Multiplikation mit Skalar", Look::Selected},
    {114, "Matrizen - Multiplikation", Look::Normal},
    {115, "Matrizen - Multiplikation", Look::Pressed},
    {135, "Matrizen - Multiplikation", Look::Selected},
    {136, "Determinanten", Look::Normal},
    {137, "Determinanten", Look::Pressed},
    {138, "Determinanten", Look::Selected},
    {153, "Inverse Matrix", Look::Normal},
    {154, "Inverse Matrix", Look::Pressed},
    {155, "Inverse Matrix", Look::Selected},
    {156, "Spezielle Matrizen", Look::Normal},
    {157, "Spezielle Matrizen", Look::Pressed},
    {158, "Spezielle Matrizen", Look::Selected},
    {178, "Gau\u00DF-Verfahren", Look::Normal},
    {179, "Gau\u00DF-Verfahren", Look::Pressed},
    {180, "Gau\u00DF-Verfahren", Look::Selected},
    {181, "Prozesse", Look::Normal},
    {182, "Prozesse", Look::Pressed},
    {183, "Prozesse", Look::Selected},
    {117, "Hinweise", Look::Normal},
    {118, "Hinweise", Look::Pressed},
    {119, "Hinweise", Look::Selected},
    {121, "Info", Look::Normal},
    {122, "Info", Look::Pressed},
    {123, "Info", Look::Selected},
    {159, "Auswertung", Look::Normal},
    {160, "Auswertung", Look::Pressed},
    {161, "Auswertung", Look::Selected},
    {103, "Beenden", Look::Normal},
    {104, "Beenden", Look::Pressed},
    {105, "Berechnen", Look::Normal},
    {106, "Berechnen", Look::Pressed},
    {125, "Web-Seite", Look::Normal},
    {126, "Web-Seite", Look::Pressed},
    {127, "E-Mail", Look::Normal},
    {128, "E-Mail", Look::Pressed},
    {141, "Nullzeile", Look::Normal},
    {147, "Nullzeile", Look::Pressed},
    {142, "Nullspalte", Look::Normal},
    {148, "Nullspalte", Look::Pressed},
    {143, "Zwei Zeilen gleich", Look::Normal},
    {149, "Zwei Zeilen gleich", Look::Pressed},
    {144, "Zwei Spalten gleich", Look::Normal},
    {150, "Zwei Spalten gleich", Look::Pressed},
    {145, "Zwei Zeilen proportional", Look::Normal},
    {151, "Zwei Zeilen proportional", Look::Pressed},
    {146, "Zwei Spalten proportional", Look::Normal},
    {152, "Zwei Spalten proportional", Look::Pressed},
    {162, "Diagonalmatrix", Look::Normal},
    {163, "Diagonalmatrix", Look::Pressed},
    {164, "Einheitsmatrix", Look::Normal},
    {165, "Einheitsmatrix", Look::Pressed},
    {166, "Dreiecksmatrix", Look::Normal},
    {167, "Dreiecksmatrix", Look::Pressed},
    {168, "Symmetrische Matrix", Look::Normal},
    {169, "Symmetrische Matrix", Look::Pressed},
    {170, "Schiefsymmetrische Matrix", Look::Normal},
    {171, "Schiefsymmetrische Matrix", Look::Pressed},
    {172, "Nullmatrix", Look::Normal},
    {173, "Nullmatrix", Look::Pressed},
    {174, "Spaltenmatrix", Look::Normal},
    {175, "Spaltenmatrix", Look::Pressed},
    {176, "Zeilenmatrix", Look::Normal},
    {177, "Zeilenmatrix", Look::Pressed},
};

// Each row is checked by itself, so one wrong label does not hide the others: the comparisons use
// EXPECT and the loop goes on. Only a number without an entry ends the test early.
TEST(PictureCatalogue, EveryButtonCarriesTheWordsOfItsRoleInItsLook) {
    for (const Labelled& button : kButtons) {
        const bildwerk::PictureEntry* entry = findPicture(button.number);
        // This has to be an ASSERT, since the lines below read through the pointer.
        ASSERT_NE(entry, nullptr) << button.number;
        EXPECT_EQ(entry->label, button.label) << button.number;
        EXPECT_EQ(entry->look, button.look) << button.number;
    }
}

TEST(PictureCatalogue, NumbersAreUnique) {
    const auto catalogue = bildwerk::pictureCatalogue();
    for (const bildwerk::PictureEntry& entry : catalogue) {
        // Addresses are compared, not contents. A lookup gives one entry for a number, so if two
        // entries shared a number, at least one of them would fail here. The loop variable must
        // stay a reference, and pictureCatalogue() must give a view of the same entries
        // findPicture searches; copies would have addresses of their own.
        EXPECT_EQ(findPicture(entry.number), &entry) << entry.number << " appears twice";
    }
    // An unused number between used ones must give null, not a neighbouring entry.
    EXPECT_EQ(findPicture(109), nullptr);
}

} // namespace
