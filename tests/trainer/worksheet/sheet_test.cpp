// The sheet against the engine and the judge: the same code gives the same exercises as the
// trainer's pages from the same seed, and every result of the key is right by the judge's rules.

#include "codenumbers.h"
#include "worksheet/sheet.h"

#include "exercise/nextexercise.h"
#include "matrixpages/judging.h"
#include "matwerk.h"
#include "matwerk_seed.h"
#include "squarepages/answerbuttons.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace worksheet;

SheetOptions allModes(int count, int groups, int code, KeyLevel key = KeyLevel::Results) {
    SheetOptions o;
    o.modes = {1, 2, 3, 4, 5, 6, 7};
    o.count = count;
    o.groups = groups;
    o.code = code;
    o.key = key;
    return o;
}

// The cells a format uses, compared apart from whatever the others hold.
bool sameExercise(const Exercise& a, const Exercise& b) {
    if (a.page != b.page || a.formatA != b.formatA || a.matrixA != b.matrixA) {
        return false;
    }
    switch (a.page) {
    case Page::Sum:
        return a.operatorCode == b.operatorCode && a.formatB == b.formatB && a.matrixB == b.matrixB;
    case Page::Scalar:
        return a.scalar == b.scalar;
    case Page::Product:
        return a.formatB == b.formatB && a.matrixB == b.matrixB;
    case Page::Determinant:
        return a.detKind == b.detKind;
    case Page::Special:
        return a.specialKind == b.specialKind;
    default:
        return true;
    }
}

TEST(Sheet, DrawsLikeThePagesFromTheSharedEngineSeededWithCodePlusGroup) {
    const Sheet sheet = makeSheet(allModes(4, 4, 4711));
    ASSERT_EQ(sheet.groups.size(), 4u);
    for (const GroupSheet& group : sheet.groups) {
        matwerk::internal::seed(static_cast<std::uint32_t>(4711 + group.group));
        std::size_t k = 0;
        for (const Page mode : kEnginePages) {
            for (int n = 0; n < 4; ++n, ++k) {
                Exercise page;
                if (mode == Page::Sum) {
                    operatorChoice(page, true);
                }
                makeNextExercise(mode, page);
                ASSERT_LT(k, group.exercises.size());
                EXPECT_TRUE(sameExercise(group.exercises[k], page))
                    << "group " << group.group << " mode " << mode << " exercise " << n;
            }
        }
        EXPECT_EQ(k, group.exercises.size());
    }
}

TEST(Sheet, SameCodeSameSheetAndGroupBIsGroupAOfTheNextCode) {
    SheetOptions o = allModes(3, 2, 17);
    o.modes = {6, 2, 5}; // any order comes out ascending
    const Sheet first = makeSheet(o);
    const Sheet again = makeSheet(o);
    o.code = 18;
    o.groups = 1;
    const Sheet next = makeSheet(o);
    ASSERT_EQ(first.groups[0].exercises.size(), 9u);
    EXPECT_EQ(first.options.modes, (std::vector<int>{2, 5, 6}));
    for (std::size_t k = 0; k < 9; ++k) {
        EXPECT_EQ(first.groups[0].exercises[k].page, asPage(first.options.modes[k / 3]));
        EXPECT_TRUE(sameExercise(first.groups[0].exercises[k], again.groups[0].exercises[k]));
        EXPECT_TRUE(sameExercise(first.groups[1].exercises[k], next.groups[0].exercises[k]));
    }
    EXPECT_FALSE(sameExercise(first.groups[0].exercises[0], first.groups[1].exercises[0]) &&
                 sameExercise(first.groups[0].exercises[3], first.groups[1].exercises[3]));
}

TEST(Sheet, LeavesTheTrainersOwnSequenceAlone) {
    matwerk::internal::seed(99);
    const int expected[] = {Matrix_Format(), Matrix_Format(), Matrix_Format()};
    matwerk::internal::seed(99);
    (void)makeSheet(allModes(5, 2, 99));
    for (int format : expected) {
        EXPECT_EQ(Matrix_Format(), format);
    }
}

// ---- The key against the judge.

template <typename T> std::optional<T> first(const worksteps::Formula& f) {
    for (const worksteps::Item& item : f) {
        if (const auto* found = std::get_if<T>(&item)) {
            return *found;
        }
    }
    return std::nullopt;
}

std::string allText(const worksteps::Formula& f) {
    std::string out;
    for (const worksteps::Item& item : f) {
        if (const auto* t = std::get_if<worksteps::Text>(&item)) {
            out += t->text;
        }
    }
    return out;
}

ResultForm formOf(const worksteps::Matrix& m) {
    const std::optional<Format> format = judging::formatOf({m.rows, m.columns});
    return format ? resultFormOf(*format) : ResultForm::None;
}

// The tick label the key's result names, as an answer button's place.
std::optional<std::size_t> namedTick(const Exercise& e, const worksteps::Formula& result) {
    const std::vector<std::string> labels = tickLabels(e);
    const std::string text = allText(result);
    for (std::size_t k = 0; k < labels.size(); ++k) {
        if (text.find(labels[k]) != std::string::npos) {
            return k;
        }
    }
    return std::nullopt;
}

::testing::AssertionResult keyIsRight(const Exercise& e) {
    const worksteps::Formula result = resultFormula(e);
    const auto matrix = first<worksteps::Matrix>(result);
    const auto number = first<worksteps::Number>(result);
    const bool undefined = allText(result).find("nicht definiert") != std::string::npos;
    Cells scratch{};
    bool right = false;
    switch (e.page) {
    case Page::Transpose:
        right =
            matrix && judging::judgeTranspose(e.matrixA, e.formatA, formOf(*matrix), matrix->cells);
        break;
    case Page::Sum:
        right = undefined
                    ? judging::judgeSum(e.matrixA, e.formatA, e.matrixB, e.formatB, e.operatorCode,
                                        ResultForm::NotDefined, {})
                    : matrix && judging::judgeSum(e.matrixA, e.formatA, e.matrixB, e.formatB,
                                                  e.operatorCode, formOf(*matrix), matrix->cells);
        break;
    case Page::Scalar:
        right = matrix && judging::judgeScalarMultiple(e.matrixA, e.formatA, e.scalar,
                                                       formOf(*matrix), matrix->cells);
        break;
    case Page::Product: {
        const ResultForm form = undefined ? ResultForm::NotDefined
                                : matrix  ? formOf(*matrix)
                                          : ResultForm::Scalar;
        Cells answer = matrix ? matrix->cells : Cells{};
        if (!matrix && !undefined && number) {
            answer[0] = number->value;
        }
        right = judging::judgeProduct(e.matrixA, e.formatA, e.matrixB, e.formatB, form, answer,
                                      scratch);
        break;
    }
    case Page::Determinant:
        if (isZeroReason(e.detKind)) {
            const auto tick = namedTick(e, result);
            right = tick &&
                    determinantButtonRight(
                        e.detKind, std::get<DeterminantKind>(kDeterminantAnswerButtons[*tick].kind),
                        e.formatA, e.matrixA);
        } else {
            right = number && judging::judgeDeterminantValue(e.matrixA, e.formatA,
                                                             Cells{number->value}, scratch);
        }
        break;
    case Page::Inverse: {
        const Cells& a = e.matrixA;
        const Cells u = matrix ? matrix->cells : Cells{};
        right = matrix && number &&
                InverseBerechnen(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], u[0], u[1],
                                 u[2], u[3], u[4], u[5], u[6], u[7], u[8], number->value,
                                 engineCode(e.formatA));
        break;
    }
    case Page::Special: {
        const auto tick = namedTick(e, result);
        right = tick && specialButtonRight(e.specialKind,
                                           std::get<SpecialKind>(kSpecialAnswerButtons[*tick].kind),
                                           e.matrixA);
        break;
    }
    default:
        break;
    }
    if (right) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "page " << e.page << ": " << worksteps::plainText(result);
}

TEST(SheetKey, EveryResultIsRightByTheJudge) {
    const Sheet sheet = makeSheet(allModes(20, 4, 123456));
    for (const GroupSheet& group : sheet.groups) {
        for (const Exercise& e : group.exercises) {
            EXPECT_TRUE(keyIsRight(e)) << "group " << group.group;
            EXPECT_FALSE(keySteps(e).empty()) << "page " << e.page;
        }
    }
}

TEST(SheetKey, NamesTheTicksOfTheChoicePagesOnly) {
    const Sheet sheet = makeSheet(allModes(20, 1, 5));
    for (const Exercise& e : sheet.groups[0].exercises) {
        const std::size_t ticks = tickLabels(e).size();
        if (e.page == Page::Special) {
            EXPECT_EQ(ticks, 8u);
        } else if (e.page == Page::Determinant && isZeroReason(e.detKind)) {
            EXPECT_EQ(ticks, 6u);
        } else {
            EXPECT_EQ(ticks, 0u) << "page " << e.page;
        }
    }
}

TEST(SheetText, HeaderLines) {
    EXPECT_EQ(codeLine(4711, 1), "Code 4711 · Gruppe B");
    EXPECT_EQ(groupLetter(3), "D");
    EXPECT_EQ(modesLine({1, 6}), "Transponierte Matrix · Inverse Matrix");
}

} // namespace
