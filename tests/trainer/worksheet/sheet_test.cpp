// The sheet against the engine, the row-reduction library and the judges: the same code gives the
// same exercises as the trainer's pages from the same seed, page 8's row reductions come from
// their own generator without moving the engine, and every result of the key is right by the
// judge's rules, every row-reduction step by the step check.

#include "codenumbers.h"
#include "worksheet/sheet.h"

#include "commandparser.h"
#include "exercise/nextexercise.h"
#include "generator.h"
#include "goalcheck.h"
#include "matwerk.h"
#include "matwerk_seed.h"
#include "modes/gauss/rules/gausssteps.h"
#include "modes/matrix/rules/judging.h"
#include "modes/pagerules.h"
#include "modes/square/rules/answerbuttons.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace worksheet;

// Options for modes 1 to 8 together. Since count applies to each mode, a group gets 8 * count
// exercises; tests that want other modes overwrite the list afterwards.
SheetOptions allModes(int count, int groups, int code, KeyLevel key = KeyLevel::Results) {
    SheetOptions o;
    o.modes = {1, 2, 3, 4, 5, 6, 7, 8};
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
    // Fields beyond page, format and matrix A count only where the page uses them. Transpose and
    // Inverse reach the default, since matrix A is their whole exercise; a new page with further
    // fields needs its own case, or differences in them go unnoticed.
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

// A sheet exercise holds either an engine exercise or a row reduction. Two of the first kind go to
// the overload above, two of the second are compared with their own ==, and a mixed pair is
// unequal. The checks before std::get keep it from throwing.
bool sameExercise(const SheetExercise& a, const SheetExercise& b) {
    const auto* engineA = std::get_if<Exercise>(&a);
    const auto* engineB = std::get_if<Exercise>(&b);
    if (engineA && engineB) {
        return sameExercise(*engineA, *engineB);
    }
    return !engineA && !engineB &&
           std::get<stufenwerk::Exercise>(a) == std::get<stufenwerk::Exercise>(b);
}

// Page 8 after the engine's pages: its row reductions neither move the engine's exercises nor
// take from its sequence, and come from stufenwerk's generator seeded with code + group, the
// kinds in turn.
TEST(Sheet, DrawsLikeThePagesFromTheSharedEngineSeededWithCodePlusGroup) {
    // Four exercises per mode are one more than the three row-reduction kinds, so the turn System,
    // Rank, Inverse is also seen starting over with System.
    constexpr int kCount = 4;
    const Sheet sheet = makeSheet(allModes(kCount, 4, 4711));
    ASSERT_EQ(sheet.groups.size(), 4u);
    for (const GroupSheet& group : sheet.groups) {
        // The whole sheet exists before this seeding, so the draws below run from the seed without
        // anything in between. The group with number 2 gets seed 4713.
        matwerk::internal::seed(static_cast<std::uint32_t>(4711 + group.group));
        // k runs through the group's exercises across all modes, because they lie in one list,
        // mode after mode.
        std::size_t k = 0;
        for (const Page mode : kEnginePages) {
            for (int n = 0; n < kCount; ++n, ++k) {
                Exercise page;
                // The sum page gets its operator before its exercise is made. Both calls work on
                // the same page object, and sameExercise compares the operator code as well, so
                // the two steps have to stay in this order to replay the sheet.
                if (mode == Page::Sum) {
                    operatorChoice(page, true);
                }
                makeNextExercise(mode, page);
                // Stops the test before the index could run past the end of the list.
                ASSERT_LT(k, group.exercises.size());
                EXPECT_TRUE(sameExercise(group.exercises[k], SheetExercise(page)))
                    << "group " << group.group << " mode " << mode << " exercise " << n;
            }
        }
        // The generator starts from the same number as the engine but is a separate object. Each
        // exercise takes one value from it as its own seed, so the calls to next() must keep step
        // with n.
        stufenwerk::SplitMix64 seeds(static_cast<std::uint64_t>(4711 + group.group));
        const stufenwerk::KindChoice kinds[] = {stufenwerk::KindChoice::System,
                                                stufenwerk::KindChoice::Rank,
                                                stufenwerk::KindChoice::Inverse};
        // k is not reset: the row reductions follow directly after the engine's exercises.
        for (int n = 0; n < kCount; ++n, ++k) {
            ASSERT_LT(k, group.exercises.size());
            const auto* rowReduction = std::get_if<stufenwerk::Exercise>(&group.exercises[k]);
            ASSERT_NE(rowReduction, nullptr) << "exercise " << k;
            EXPECT_EQ(*rowReduction, stufenwerk::generateExercise(seeds.next(), kinds[n % 3]))
                << "group " << group.group << " exercise " << n;
        }
        // Catches surplus exercises at the end, which the checks inside the loops would not see.
        EXPECT_EQ(k, group.exercises.size());
    }
}

// With code 17 and two groups, group B is drawn from 17 + 1 = 18, which is also what group A of a
// sheet with code 18 uses.
TEST(Sheet, SameCodeSameSheetAndGroupBIsGroupAOfTheNextCode) {
    SheetOptions o = allModes(3, 2, 17);
    o.modes = {8, 6, 2, 5}; // any order comes out ascending
    const Sheet first = makeSheet(o);
    const Sheet again = makeSheet(o);
    o.code = 18;
    o.groups = 1;
    const Sheet next = makeSheet(o);
    // Four modes with three exercises each make 12; the assertion also protects the indexing
    // below.
    ASSERT_EQ(first.groups[0].exercises.size(), 12u);
    EXPECT_EQ(first.options.modes, (std::vector<int>{2, 5, 6, 8}));
    for (std::size_t k = 0; k < 12; ++k) {
        // Three exercises belong to each mode, so k / 3 finds the mode: exercise 7 has index 2 in
        // the sorted list, which is mode 6.
        EXPECT_EQ(pageOf(first.groups[0].exercises[k]), asPage(first.options.modes[k / 3]));
        EXPECT_TRUE(sameExercise(first.groups[0].exercises[k], again.groups[0].exercises[k]));
        EXPECT_TRUE(sameExercise(first.groups[1].exercises[k], next.groups[0].exercises[k]));
    }
    // Index 0 is the first sum and index 3 the first determinant. One of them may coincide between
    // the groups by chance, so the test fails only if both do.
    EXPECT_FALSE(sameExercise(first.groups[0].exercises[0], first.groups[1].exercises[0]) &&
                 sameExercise(first.groups[0].exercises[3], first.groups[1].exercises[3]));
    // Index 9 is the first exercise of mode 8, so the row reductions are seen to differ between
    // groups too.
    EXPECT_FALSE(sameExercise(first.groups[0].exercises[9], first.groups[1].exercises[9]));
}

TEST(Sheet, LeavesTheTrainersOwnSequenceAlone) {
    matwerk::internal::seed(99);
    // Elements in braces are evaluated from left to right, so the array holds the formats in the
    // order they were drawn.
    const int expected[] = {Matrix_Format(), Matrix_Format(), Matrix_Format()};
    // Seeding again puts the engine back to where the three expected draws began. If makeSheet
    // left the engine moved or seeded differently, the draws after it would no longer follow the
    // expected sequence.
    matwerk::internal::seed(99);
    (void)makeSheet(allModes(5, 2, 99));
    for (int format : expected) {
        EXPECT_EQ(Matrix_Format(), format);
    }
}

// ---- The key against the judge.

template <typename T> std::optional<T> first(const worksteps::Formula& f) {
    // Items of a formula are variants. The first one of type T is returned as a copy, and a
    // formula without one gives nullopt, which the callers treat as a missing answer.
    for (const worksteps::Item& item : f) {
        if (const auto* found = std::get_if<T>(&item)) {
            return *found;
        }
    }
    return std::nullopt;
}

// Joins the text items only. Numbers and matrices add nothing, so a search in the result sees
// words and labels but no values.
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
    // A size that is no known format becomes ResultForm::None instead of being read from an empty
    // optional.
    const std::optional<Format> format = judging::formatOf({m.rows, m.columns});
    return format ? resultFormOf(*format) : ResultForm::None;
}

// The tick label the key's result names, as an answer button's place.
std::optional<std::size_t> namedTick(const Exercise& e, const worksteps::Formula& result) {
    // The returned position is used as an index into the tables of answer buttons, so tickLabels
    // has to list its labels in the same order as those tables.
    const std::vector<std::string> labels = tickLabels(e);
    const std::string text = allText(result);
    for (std::size_t k = 0; k < labels.size(); ++k) {
        // The first label contained in the text wins, so the order matters if one label is part of
        // another.
        if (text.find(labels[k]) != std::string::npos) {
            return k;
        }
    }
    return std::nullopt;
}

::testing::AssertionResult keyIsRight(const Exercise& e) {
    // Takes the key's result apart into matrix, number and words and hands them to the rule that
    // judges the page's answers, as if a learner had entered them. The result stays wrong unless a
    // case finds the part it needs and the judge agrees.
    const worksteps::Formula result = resultFormula(e);
    const auto matrix = first<worksteps::Matrix>(result);
    const auto number = first<worksteps::Number>(result);
    const bool undefined = allText(result).find("nicht definiert") != std::string::npos;
    // Working space that two of the judges ask for; nothing here reads it back.
    Cells scratch{};
    bool right = false;
    switch (e.page) {
    case Page::Transpose:
        right =
            matrix && judging::judgeTranspose(e.matrixA, e.formatA, formOf(*matrix), matrix->cells);
        break;
    case Page::Sum:
        // A sum the key calls undefined is judged as that answer, with empty cells. Otherwise
        // there must be a matrix, and a missing one counts as wrong.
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
        // A product has three possible forms: undefined, a matrix, or a single number when the
        // formula has no matrix. The number then goes into cell 0, the others staying zero.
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
        // Determinants that are zero for a visible reason are answered by ticking that reason; the
        // others are answered with a value.
        if (isZeroReason(e.detKind)) {
            const auto tick = namedTick(e, result);
            // The optional is tested first, so an unknown label makes the key wrong and never
            // reaches the table.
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
        // The inverse is given as a matrix together with a number, and both go to the judge in one
        // call. If either is missing, the call is skipped and the key counts as wrong.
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
    // A page without a case leaves right at false, so a new mode fails here until it gets its own
    // check.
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
    // 20 exercises of 8 modes in 4 groups make 640 keys to check.
    const Sheet sheet = makeSheet(allModes(20, 4, 123456));
    for (const GroupSheet& group : sheet.groups) {
        for (const SheetExercise& exercise : group.exercises) {
            EXPECT_FALSE(keySteps(exercise).empty()) << "page " << pageOf(exercise);
            // Row reductions are skipped here, as keyIsRight takes engine exercises only; the next
            // test follows them move by move.
            if (const auto* e = std::get_if<Exercise>(&exercise)) {
                EXPECT_TRUE(keyIsRight(*e)) << "group " << group.group;
            }
        }
    }
}

// Each command of the key's way is one the page reads back and accepts, and the result read off
// its end is what the goal check takes; the key shows each step with its command and matrix.
TEST(SheetKey, EveryRowReductionWayIsAcceptedStepByStepAndReachesTheGoal) {
    SheetOptions o = allModes(20, 4, 271828);
    o.modes = {8};
    const Sheet sheet = makeSheet(o);
    // Indexed by the value of ExerciseKind, one counter for each of the three kinds.
    int kinds[3] = {};
    int emptySystems = 0;
    for (const GroupSheet& group : sheet.groups) {
        for (const SheetExercise& exercise : group.exercises) {
            const auto& e = std::get<stufenwerk::Exercise>(exercise);
            ++kinds[static_cast<int>(e.kind)];
            emptySystems += e.solutions == stufenwerk::SolutionSet::Empty &&
                            e.kind == stufenwerk::ExerciseKind::System;
            const gausspage::GaussJordanWay way = gausspage::gaussJordanWay(e);
            // Holds the matrix before the current move. Each move is checked against it and then
            // replaces it, so the steps form an unbroken chain from the start matrix.
            stufenwerk::Matrix previous = e.start;
            for (const auto& move : way.moves) {
                const std::string command = move.operation.text();
                // The command is written as text, read back and compared with the original, so
                // what the key prints can be typed in on the page with the same meaning.
                const auto read = stufenwerk::parseCommand(command, previous.rows());
                // Has to end the test on failure, because the next lines read the parsed
                // operation.
                ASSERT_TRUE(read.operation) << command;
                EXPECT_EQ(*read.operation, move.operation) << command;
                EXPECT_TRUE(stufenwerk::checkStep(previous, move.after, read.operation).accepted())
                    << command;
                previous = move.after;
            }
            // After the last move the chain must arrive at the way's end. A way without moves
            // passes only if the start is already the end.
            EXPECT_EQ(previous, way.end);
            const auto goal = stufenwerk::checkGoal(e, way.end, way.claim);
            EXPECT_EQ(goal.outcome, stufenwerk::GoalOutcome::Reached) << goal.message;

            const std::vector<worksteps::Step> steps = keySteps(exercise);
            // The key has one step before the moves and one after them: three moves give five
            // steps, with move k at index k + 1 and the result at the back.
            ASSERT_EQ(steps.size(), way.moves.size() + 2);
            for (std::size_t k = 0; k < way.moves.size(); ++k) {
                EXPECT_EQ(steps[k + 1].caption, "Schritt " + std::to_string(k + 1) + ": " +
                                                    way.moves[k].operation.text());
                ASSERT_EQ(steps[k + 1].formula.size(), 1u);
                const auto& shown = std::get<worksteps::WideMatrix>(steps[k + 1].formula[0]);
                const stufenwerk::Matrix& after = way.moves[k].after;
                for (int r = 0; r < after.rows(); ++r) {
                    for (int c = 0; c < after.columns(); ++c) {
                        // The shown cells lie row by row in one list. With four columns, row 1 and
                        // column 2 are found at 1 * 4 + 2 = 6.
                        const worksteps::Rational& cell =
                            shown.cells[static_cast<std::size_t>(r * after.columns() + c)];
                        EXPECT_EQ(cell.numerator, after.at(r, c).numerator());
                        EXPECT_EQ(cell.denominator, after.at(r, c).denominator());
                    }
                }
            }
            // The key's last step must say the same as the short result, so the two key levels
            // cannot disagree.
            EXPECT_EQ(worksteps::plainText(steps.back().formula),
                      worksteps::plainText(resultFormula(exercise)));
        }
    }
    // Among positions 0 to 19 the first two kinds come seven times each and the third six times,
    // so four groups give 28 + 28 + 24 = 80.
    EXPECT_EQ(kinds[0] + kinds[1] + kinds[2], 80);
    EXPECT_EQ(kinds[0], 28); // 7 of every 20 in each of four groups
    // Makes sure that this code's exercises include systems without a solution, so the checks
    // above have covered that outcome as well.
    EXPECT_GT(emptySystems, 0);
}

std::string withoutSpaces(std::string text) {
    // Removes the plain space character only; other kinds of space would stay in the text.
    std::erase(text, ' ');
    return text;
}

// What the key says of each kind and outcome of a row reduction, on fixed exercises (the plain
// text reads a column vector as its rows in parentheses), and what its answer room asks for.
TEST(SheetKey, RowReductionResultsInWords) {
    using stufenwerk::Matrix;
    struct Case {
        const char* name;
        stufenwerk::ExerciseKind kind;
        Matrix start;
        // Number of columns belonging to the matrix itself. A system has 3 of 4, the last being
        // its right-hand side; a rank exercise has all 4; an inverse has 2, followed by the unit
        // matrix.
        int leftColumns;
        const char* text;
    };
    // In "a line" the third row is the sum of the first two, leaving x1 - x2 = 1 and x3 = 2; with
    // x2 = t this gives (1, 0, 2) + t (1, 1, 0). In "none" the first two rows demand 1 and 2 for
    // the same sum. In "rank" the second row is twice the first, so two independent rows remain.
    const Case cases[] = {
        {"unique", stufenwerk::ExerciseKind::System,
         Matrix::fromIntegers({{2, 0, 0, 1}, {0, 1, 0, 2}, {0, 0, 1, 3}}), 3,
         "x = (1/2), (2), (3)"},
        {"a line", stufenwerk::ExerciseKind::System,
         Matrix::fromIntegers({{1, -1, 0, 1}, {0, 0, 1, 2}, {1, -1, 1, 3}}), 3,
         "x = (1), (0), (2) + t · (1), (1), (0)"},
        {"none", stufenwerk::ExerciseKind::System,
         Matrix::fromIntegers({{1, 1, 1, 1}, {1, 1, 1, 2}, {0, 1, 0, 0}}), 3, "keine L\u00F6sung"},
        {"rank", stufenwerk::ExerciseKind::Rank,
         Matrix::fromIntegers({{1, 2, 3, 4}, {2, 4, 6, 8}, {0, 1, 0, 1}}), 4, "Rang A = 2"},
        {"singular", stufenwerk::ExerciseKind::Inverse,
         Matrix::fromIntegers({{1, 2, 1, 0}, {2, 4, 0, 1}}), 2, "nicht invertierbar"},
        {"inverse", stufenwerk::ExerciseKind::Inverse,
         Matrix::fromIntegers({{2, 1, 1, 0}, {1, 1, 0, 1}}), 2,
         "A\u207B\u00B9 = (1, \u22121), (\u22121, 2)"},
    };
    for (const Case& c : cases) {
        // Only the kind, the start matrix and the column count are set; the remaining fields keep
        // their defaults, so the expected words must follow from these three.
        stufenwerk::Exercise e;
        e.kind = c.kind;
        e.start = c.start;
        e.leftColumns = c.leftColumns;
        EXPECT_EQ(withoutSpaces(worksteps::plainText(resultFormula(SheetExercise(e)))),
                  withoutSpaces(c.text))
            << c.name;
        // The label depends on the kind alone. The singular matrix is asked for its inverse like
        // the regular one, so the answer room does not give the outcome away.
        const std::string asked = c.kind == stufenwerk::ExerciseKind::System ? "x ="
                                  : c.kind == stufenwerk::ExerciseKind::Rank ? "Rang A ="
                                                                             : "A\u207B\u00B9 =";
        EXPECT_EQ(answerLabel(SheetExercise(e)), asked) << c.name;
    }
}

TEST(SheetKey, NamesTheTicksOfTheChoicePagesOnly) {
    const Sheet sheet = makeSheet(allModes(20, 1, 5));
    for (const SheetExercise& exercise : sheet.groups[0].exercises) {
        const std::size_t ticks = tickLabels(exercise).size();
        // Row reductions leave the loop here, before std::get<Exercise>, which would throw for
        // them.
        if (pageOf(exercise) == Page::Gauss) {
            EXPECT_EQ(ticks, 0u);
            continue;
        }
        const Exercise& e = std::get<Exercise>(exercise);
        if (e.page == Page::Special) {
            EXPECT_EQ(ticks, 8u);
        } else if (e.page == Page::Determinant && isZeroReason(e.detKind)) {
            // A determinant shows ticks only if it is zero for a listed reason; one to be
            // calculated falls through to the last branch and has none.
            EXPECT_EQ(ticks, 6u);
        } else {
            EXPECT_EQ(ticks, 0u) << "page " << e.page;
        }
    }
}

TEST(SheetText, HeaderLines) {
    // Groups count from 0, so 1 is B and 3 is D, whereas modesLine takes the mode numbers that
    // start at 1.
    EXPECT_EQ(codeLine(4711, 1), "Code 4711 · Gruppe B");
    EXPECT_EQ(groupLetter(3), "D");
    EXPECT_EQ(modesLine({1, 6}), "Transponierte Matrix · Inverse Matrix");
    EXPECT_EQ(modesLine({7, 8}), "Spezielle Matrizen · Gau\u00DF-Verfahren");
}

} // namespace
