#include "codenumbers.h"
#include "progress/skill.h"

#include <gtest/gtest.h>

#include <set>

namespace {

Exercise exerciseOn(Page page) {
    Exercise e;
    e.page = page;
    return e;
}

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
SkillCase subtractionUndefined() {
    Exercise e = exerciseOn(Page::Sum);
    e.operatorCode = 1;
    e.formatA = Format::Matrix2x3;
    e.formatB = Format::Matrix3x2;
    return {"subtraction of different formats", e, "subtrahieren.undefiniert"};
}
SkillCase additionDefined() {
    Exercise e = exerciseOn(Page::Sum);
    e.formatA = asFormat(e.formatB = Format::Matrix3x1);
    return {"addition", e, "addieren.3x1"};
}
SkillCase productScalar() {
    Exercise e = exerciseOn(Page::Product);
    e.formatA = Format::Matrix1x3;
    e.formatB = Format::Matrix3x1;
    return {"row times column", e, "multiplizieren.skalar"};
}
SkillCase productMatrix() {
    Exercise e = exerciseOn(Page::Product);
    e.formatA = Format::Matrix3x1;
    e.formatB = Format::Matrix1x2;
    return {"column times row", e, "multiplizieren.3x2"};
}
SkillCase productUndefined() {
    Exercise e = exerciseOn(Page::Product);
    e.formatA = Format::Matrix2x3;
    e.formatB = Format::Matrix2x3;
    return {"undefined product", e, "multiplizieren.undefiniert"};
}
SkillCase determinantReason() {
    Exercise e = exerciseOn(Page::Determinant);
    e.formatA = Format::Matrix3x3;
    e.detKind = DeterminantKind::ProportionalColumns;
    return {"zero reason", e, "determinante.grund-proportionale-spalten"};
}
SkillCase determinantValue() {
    Exercise e = exerciseOn(Page::Determinant);
    e.formatA = Format::Matrix2x2;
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
        EXPECT_EQ(progress::pageOfSkill(c.skill), c.exercise.page);
    }
}

TEST(Skill, OffTheExercisePagesThereIsNone) {
    for (Page page : {Page::MainMenu, Page::Hints, Page::Evaluation, Page::ResourceError}) {
        EXPECT_EQ(progress::skillOf(exerciseOn(page)), "");
    }
    EXPECT_EQ(progress::pageOfSkill("gauss.3x3"), Page::MainMenu);
    EXPECT_EQ(progress::pageOfSkill(""), Page::MainMenu);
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
    for (int kind = 0; kind <= number(DeterminantKind::FirstComputed); ++kind) {
        Exercise e = exerciseOn(Page::Determinant);
        e.detKind = asReason(kind);
        e.formatA = Format::Matrix3x3;
        codes.insert(progress::skillOf(e));
        ++variants;
    }
    EXPECT_EQ(static_cast<int>(codes.size()), variants);
}

} // namespace
