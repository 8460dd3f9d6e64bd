/*
 * Checks the codes under which exercises are filed. skillOf names an exercise of the engine's
 * pages and rowReductionSkill one of the row-reduction page; pageOfSkill leads from a code back to
 * its page, and skillLabel turns it into words for the learner. The first tests build exercises by
 * hand, setting just the fields that matter to the code; the later ones gather codes in sets to
 * check that variants stay distinct, that each code has one owning mode and that no two share a
 * label. A code is a first word, a dot and a variant, and the first word alone settles the page.
 */
#include "codenumbers.h"
#include "core/skill.h"
#include "generator.h"
#include "modes/registry.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

Exercise exerciseOn(Page page) {
    Exercise e;
    e.page = page;
    return e;
}

// One exercise with the code it must get; the name only labels a failure.
struct SkillCase {
    const char* name;
    Exercise exercise;
    const char* skill;
};

SkillCase transpose2x3() {
    Exercise e = exerciseOn(Page::Transpose);
    e.formatA = Format::Matrix2x3;
    return {"transpose", e, "transponieren.2x3"};
}
// Operator 1 is subtraction. A 2×3 and a 3×2 matrix cannot be subtracted, so the variant is
// "undefiniert" instead of a format.
SkillCase subtractionUndefined() {
    Exercise e = exerciseOn(Page::Sum);
    e.operatorCode = 1;
    e.formatA = Format::Matrix2x3;
    e.formatB = Format::Matrix3x2;
    return {"subtraction of different formats", e, "subtrahieren.undefiniert"};
}
SkillCase additionDefined() {
    Exercise e = exerciseOn(Page::Sum);
    // Sets both formats in one statement, since a sum is defined only for equal ones. The operator
    // keeps its default, which must mean addition.
    e.formatA = asFormat(e.formatB = Format::Matrix3x1);
    return {"addition", e, "addieren.3x1"};
}
// A product is named by its result, not its factors: 1×3 times 3×1 gives a single number, hence
// "skalar".
SkillCase productScalar() {
    Exercise e = exerciseOn(Page::Product);
    e.formatA = Format::Matrix1x3;
    e.formatB = Format::Matrix3x1;
    return {"row times column", e, "multiplizieren.skalar"};
}
// The outer sizes make the result: 3×1 times 1×2 is 3×2, a format that neither factor has.
SkillCase productMatrix() {
    Exercise e = exerciseOn(Page::Product);
    e.formatA = Format::Matrix3x1;
    e.formatB = Format::Matrix1x2;
    return {"column times row", e, "multiplizieren.3x2"};
}
// Three columns meet two rows, so there is no product, although the two formats are equal and a
// sum of them would be defined.
SkillCase productUndefined() {
    Exercise e = exerciseOn(Page::Product);
    e.formatA = Format::Matrix2x3;
    e.formatB = Format::Matrix2x3;
    return {"undefined product", e, "multiplizieren.undefiniert"};
}
// A determinant that is zero for a visible reason is filed under that reason; the 3×3 format does
// not show in the code.
SkillCase determinantReason() {
    Exercise e = exerciseOn(Page::Determinant);
    e.formatA = Format::Matrix3x3;
    e.detKind = DeterminantKind::ProportionalColumns;
    return {"zero reason", e, "determinante.grund-proportionale-spalten"};
}
SkillCase determinantValue() {
    Exercise e = exerciseOn(Page::Determinant);
    e.formatA = Format::Matrix2x2;
    // A kind two past FirstComputed, to show that the format code is not tied to that first value
    // alone.
    e.detKind = asReason(number(DeterminantKind::FirstComputed) + 2);
    return {"value", e, "determinante.2x2"};
}
SkillCase special() {
    Exercise e = exerciseOn(Page::Special);
    e.specialKind = SpecialKind::SkewSymmetric;
    return {"special kind", e, "speziell.schiefsymmetrisch"};
}

TEST(Skill, NamesPageAndVariantAndMapsBackToItsPage) {
    for (const SkillCase& c : {transpose2x3(), subtractionUndefined(), additionDefined(),
                               productScalar(), productMatrix(), productUndefined(),
                               determinantReason(), determinantValue(), special()}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(progress::skillOf(c.exercise), c.skill);
        // The way back uses the code alone, so it must carry enough to recover the page.
        EXPECT_EQ(progress::pageOfSkill(c.skill), c.exercise.page);
    }
}

// Page::Gauss is in this list because skillOf does not name row reductions; that is the task of
// rowReductionSkill. In the other direction MainMenu stands for "no such page", so callers of
// pageOfSkill must not take it for a place to practise.
TEST(Skill, OffTheExercisePagesThereIsNone) {
    for (Page page :
         {Page::MainMenu, Page::Hints, Page::Evaluation, Page::ResourceError, Page::Gauss}) {
        EXPECT_EQ(progress::skillOf(exerciseOn(page)), "");
    }
    EXPECT_EQ(progress::pageOfSkill("gauss.3x3"), Page::Gauss) << "the page by its first word";
    EXPECT_EQ(progress::pageOfSkill("rang.3x3"), Page::MainMenu);
    EXPECT_EQ(progress::pageOfSkill(""), Page::MainMenu);
}

stufenwerk::Exercise
rowReduction(stufenwerk::ExerciseKind kind, int rows, int columns, int leftColumns, int rank,
             stufenwerk::SolutionSet solutions = stufenwerk::SolutionSet::Unique) {
    // Only the size of the start matrix is set, not its entries: the code has to come from the
    // size and the fields given here. leftColumns is the width of the part being reduced, 3 of 4
    // columns for a system and 3 of 6 for an inverse, but all 4 for a rank exercise.
    stufenwerk::Exercise e;
    e.kind = kind;
    e.start = stufenwerk::Matrix(rows, columns);
    e.leftColumns = leftColumns;
    e.rank = rank;
    e.solutions = solutions;
    return e;
}

TEST(Skill, ARowReductionExerciseIsNamedByItsKindAndVariant) {
    using stufenwerk::ExerciseKind;
    using stufenwerk::SolutionSet;
    // Two of the systems have rank 2 and still get different codes, so the solution set decides
    // there, not the rank. A rank exercise shows its size but not its rank, which is the answer
    // asked for. An inverse is named by its left part, 3×6 becoming "3x3", and a rank below that
    // size, such as 2 of 3, adds "-singulaer".
    const std::pair<stufenwerk::Exercise, const char*> cases[] = {
        {rowReduction(ExerciseKind::System, 3, 4, 3, 3), "gauss.lgs-eindeutig"},
        {rowReduction(ExerciseKind::System, 3, 4, 3, 2, SolutionSet::Empty), "gauss.lgs-keine"},
        {rowReduction(ExerciseKind::System, 3, 4, 3, 2, SolutionSet::Line), "gauss.lgs-unendlich"},
        {rowReduction(ExerciseKind::Rank, 3, 3, 3, 2), "gauss.rang-3x3"},
        {rowReduction(ExerciseKind::Rank, 3, 4, 4, 3), "gauss.rang-3x4"},
        {rowReduction(ExerciseKind::Inverse, 2, 4, 2, 2), "gauss.inverse-2x2"},
        {rowReduction(ExerciseKind::Inverse, 3, 6, 3, 3), "gauss.inverse-3x3"},
        {rowReduction(ExerciseKind::Inverse, 2, 4, 2, 1), "gauss.inverse-2x2-singulaer"},
        {rowReduction(ExerciseKind::Inverse, 3, 6, 3, 2), "gauss.inverse-3x3-singulaer"},
    };
    for (const auto& [exercise, code] : cases) {
        EXPECT_EQ(progress::rowReductionSkill(exercise), code);
        EXPECT_EQ(progress::pageOfSkill(code), Page::Gauss) << code;
    }
}

// The generator's sequence reaches every code, and no other.
TEST(Skill, TheRowReductionGeneratorMakesEveryCodeOfItsPage) {
    std::set<std::string> codes;
    for (const stufenwerk::Exercise& e : stufenwerk::fallbackExercises()) {
        codes.insert(progress::rowReductionSkill(e));
    }
    for (std::uint64_t seed = 1; seed <= 300; ++seed) {
        codes.insert(progress::rowReductionSkill(stufenwerk::generateExercise(seed)));
    }
    // Comparing whole sets fails both ways: on a code that never turned up in the fallback
    // exercises or the 300 seeds, and on one not listed here.
    EXPECT_EQ(codes, (std::set<std::string>{"gauss.lgs-eindeutig", "gauss.lgs-keine",
                                            "gauss.lgs-unendlich", "gauss.rang-3x3",
                                            "gauss.rang-3x4", "gauss.inverse-2x2",
                                            "gauss.inverse-3x3", "gauss.inverse-2x2-singulaer",
                                            "gauss.inverse-3x3-singulaer"}));
}

// Every variant the pages can show has a code of its own.
TEST(Skill, EveryVariantIsDistinct) {
    std::set<std::string> codes;
    int variants = 0;
    for (int kind = 0; kind < 8; ++kind) {
        Exercise e = exerciseOn(Page::Special);
        e.specialKind = asKind(kind);
        codes.insert(progress::skillOf(e));
        ++variants;
    }
    // The bound is inclusive, so one computed kind is counted beside the reasons. A second one
    // would repeat its code, as computed kinds are told apart by format and the format is held at
    // 3×3.
    for (int kind = 0; kind <= number(DeterminantKind::FirstComputed); ++kind) {
        Exercise e = exerciseOn(Page::Determinant);
        e.detKind = asReason(kind);
        e.formatA = Format::Matrix3x3;
        codes.insert(progress::skillOf(e));
        ++variants;
    }
    // Two variants sharing a code would leave the set smaller than the count.
    EXPECT_EQ(static_cast<int>(codes.size()), variants);
}

// Every code the pages can make, from every page, operation, pair of formats, determinant kind
// and special kind.
std::set<std::string> everyCode() {
    std::set<std::string> codes;
    auto add = [&](const Exercise& e) { codes.insert(progress::skillOf(e)); };
    for (int a = number(Format::Matrix1x2); a <= number(Format::Matrix3x3); ++a) {
        for (Page page : {Page::Transpose, Page::Scalar, Page::Inverse}) {
            Exercise e = exerciseOn(page);
            e.formatA = asFormat(a);
            add(e);
        }
        for (int b = number(Format::Matrix1x2); b <= number(Format::Matrix3x3); ++b) {
            for (int op : {0, 1}) {
                Exercise e = exerciseOn(Page::Sum);
                e.operatorCode = op;
                e.formatA = asFormat(a);
                e.formatB = asFormat(b);
                add(e);
            }
            Exercise e = exerciseOn(Page::Product);
            e.formatA = asFormat(a);
            e.formatB = asFormat(b);
            add(e);
        }
        for (int kind = 0; kind <= number(DeterminantKind::FirstComputed); ++kind) {
            Exercise e = exerciseOn(Page::Determinant);
            e.formatA = asFormat(a);
            e.detKind = asReason(kind);
            add(e);
        }
    }
    for (int kind = number(SpecialKind::Zero); kind <= number(SpecialKind::Row); ++kind) {
        Exercise e = exerciseOn(Page::Special);
        e.specialKind = asKind(kind);
        add(e);
    }
    for (const stufenwerk::Exercise& e : stufenwerk::fallbackExercises()) {
        // Row reductions need their own naming function here; skillOf would put an empty code into
        // the set, and that has no label.
        codes.insert(progress::rowReductionSkill(e));
    }
    return codes;
}

// The page of a code is the first mode that owns it, so no two may.
TEST(Skill, EveryCodeBelongsToOneModeOnly) {
    for (const std::string& code : everyCode()) {
        // Counting all owners instead of stopping at the first also catches a code that nobody
        // owns, which would have no page to go back to.
        int owners = 0;
        for (const modes::Mode* mode : modes::kModes) {
            owners += mode->ownsSkill(code) ? 1 : 0;
        }
        EXPECT_EQ(owners, 1) << code;
    }
}

TEST(SkillLabel, EveryCodeHasALabelOfItsOwn) {
    std::map<std::string, std::string> codeOfLabel;
    for (const std::string& code : everyCode()) {
        SCOPED_TRACE(code);
        const std::string label = progress::skillLabel(code);
        EXPECT_FALSE(label.empty());
        // skillLabel returns a code it does not know unchanged, so a label equal to its code means
        // that the variant has no wording yet.
        EXPECT_NE(label, code) << "shown as a code";
        // try_emplace keeps the earlier entry when the label is taken, so at->second is the other
        // code with the same label and the message can name both.
        const auto [at, isNew] = codeOfLabel.try_emplace(label, code);
        EXPECT_TRUE(isNew) << "\"" << label << "\" is also the label of " << at->second;
    }
}

// Samples of the wording, with products described by their result and zero determinants by their
// reason. The comparison is exact, down to the × sign and the umlauts.
TEST(SkillLabel, SaysWhatTheExerciseAsksAndWhichVariant) {
    const std::pair<const char*, const char*> cases[] = {
        {"transponieren.2x3", "Transponieren, 2×3-Matrix"},
        {"addieren.2x2", "Addition, 2×2-Matrizen"},
        {"subtrahieren.undefiniert", "Subtraktion, nicht definiert"},
        {"vervielfachen.3x1", "Skalarmultiplikation, 3×1-Matrix"},
        {"multiplizieren.3x2", "Multiplikation, Ergebnis 3×2-Matrix"},
        {"multiplizieren.skalar", "Multiplikation, Ergebnis Skalar"},
        {"multiplizieren.undefiniert", "Multiplikation, nicht definiert"},
        {"determinante.3x3", "Determinante, 3×3-Matrix"},
        {"determinante.grund-nullzeile", "Determinante null: eine Nullzeile"},
        {"determinante.grund-gleiche-spalten", "Determinante null: zwei gleiche Spalten"},
        {"determinante.grund-proportionale-zeilen", "Determinante null: zwei proportionale Zeilen"},
        {"inverse.2x2", "Inverse, 2×2-Matrix"},
        {"speziell.symmetrisch", "Spezielle Matrix: symmetrische Matrix"},
        {"speziell.spaltenvektor", "Spezielle Matrix: Spaltenmatrix"},
        {"gauss.lgs-unendlich", "Gauß: Gleichungssystem, unendlich viele Lösungen"},
        {"gauss.rang-3x4", "Gauß: Rang, 3×4-Matrix"},
        {"gauss.inverse-3x3-singulaer", "Gauß: Inverse, 3×3-Matrix, nicht invertierbar"},
    };
    for (const auto& [code, label] : cases) {
        EXPECT_EQ(progress::skillLabel(code), label) << code;
    }
}

// A file written by a newer version may hold codes this one does not know.
TEST(SkillLabel, AnUnknownCodeShowsAsItself) {
    // Near misses rather than nonsense: a known word with an unknown size, a variant that belongs
    // to another mode ("skalar" after "transponieren"), a word without a variant, and the empty
    // code. "gauss.3x3" still leads to its page by the first word, but it has no label.
    for (const char* code :
         {"gauss.3x3", "gauss.inverse-4x4", "addieren.4x4", "transponieren.skalar",
          "determinante.undefiniert", "speziell.orthogonal", "inverse", ""}) {
        EXPECT_EQ(progress::skillLabel(code), code);
    }
}

} // namespace
