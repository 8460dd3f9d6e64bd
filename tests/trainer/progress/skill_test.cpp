#include "progress/skill.h"

#include <gtest/gtest.h>

#include <set>

namespace {

Exercise exerciseOn(int page) {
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
    Exercise e = exerciseOn(kPageTranspose);
    e.formatA = kFormat2x3;
    return {"transpose", e, "transponieren.2x3"};
}
SkillCase subtractionUndefined() {
    Exercise e = exerciseOn(kPageSum);
    e.operatorCode = 1;
    e.formatA = kFormat2x3;
    e.formatB = kFormat3x2;
    return {"subtraction of different formats", e, "subtrahieren.undefiniert"};
}
SkillCase additionDefined() {
    Exercise e = exerciseOn(kPageSum);
    e.formatA = e.formatB = kFormat3x1;
    return {"addition", e, "addieren.3x1"};
}
SkillCase productScalar() {
    Exercise e = exerciseOn(kPageProduct);
    e.formatA = kFormat1x3;
    e.formatB = kFormat3x1;
    return {"row times column", e, "multiplizieren.skalar"};
}
SkillCase productMatrix() {
    Exercise e = exerciseOn(kPageProduct);
    e.formatA = kFormat3x1;
    e.formatB = kFormat1x2;
    return {"column times row", e, "multiplizieren.3x2"};
}
SkillCase productUndefined() {
    Exercise e = exerciseOn(kPageProduct);
    e.formatA = kFormat2x3;
    e.formatB = kFormat2x3;
    return {"undefined product", e, "multiplizieren.undefiniert"};
}
SkillCase determinantReason() {
    Exercise e = exerciseOn(kPageDeterminant);
    e.formatA = kFormat3x3;
    e.detKind = kDetProportionalColumns;
    return {"zero reason", e, "determinante.grund-proportionale-spalten"};
}
SkillCase determinantValue() {
    Exercise e = exerciseOn(kPageDeterminant);
    e.formatA = kFormat2x2;
    e.detKind = kFirstComputedDetKind + 2;
    return {"value", e, "determinante.2x2"};
}
SkillCase special() {
    Exercise e = exerciseOn(kPageSpecial);
    e.specialKind = kSpecialSkewSymmetric;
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
    for (int page : {kPageMainMenu, kPageHints, kPageEvaluation, kPageResourceError}) {
        EXPECT_EQ(progress::skillOf(exerciseOn(page)), "");
    }
    EXPECT_EQ(progress::pageOfSkill("gauss.3x3"), kPageMainMenu);
    EXPECT_EQ(progress::pageOfSkill(""), kPageMainMenu);
}

// Every variant the pages can show has a code of its own.
TEST(Skill, EveryVariantIsDistinct) {
    std::set<std::string> codes;
    int variants = 0;
    for (int kind = 0; kind < 8; ++kind) {
        Exercise e = exerciseOn(kPageSpecial);
        e.specialKind = kind;
        codes.insert(progress::skillOf(e));
        ++variants;
    }
    for (int kind = 0; kind <= kFirstComputedDetKind; ++kind) {
        Exercise e = exerciseOn(kPageDeterminant);
        e.detKind = kind;
        e.formatA = kFormat3x3;
        codes.insert(progress::skillOf(e));
        ++variants;
    }
    EXPECT_EQ(static_cast<int>(codes.size()), variants);
}

} // namespace
