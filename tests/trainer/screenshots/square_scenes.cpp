// The determinant, inverse and special-matrix pages: their exercises, answer buttons and every
// kind of feedback.

#include "codenumbers.h"
#include "scenes.h"

#include "exercise/cellmath.h"
#include "modes/square/rules/answerbuttons.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using ExerciseWanted = std::function<bool(TrainerDlgTestAccess&)>;

// Opens `page` afresh until its exercise is the one wanted (the seed is fixed per scene, so the
// result is the same on every run).
void openUntil(DialogDriver& d, Page page, const ExerciseWanted& wanted) {
    // A drawn exercise can't be asked for by kind, so this redraws until `wanted` accepts one. The
    // count bounds the loop: after 200 misses the function returns like after a hit, with the last
    // exercise drawn still on the board.
    for (int attempt = 0; attempt < 200; ++attempt) {
        // The detour over another page means that `page` is entered from outside on every attempt,
        // also when it is already showing the exercise just turned down.
        d.openPage(Page::Hints);
        d.openPage(page);
        if (wanted(d.inside())) {
            return;
        }
    }
}

// The origin is the upper left corner, so half the width and half the height lead to the middle.
// The determinant and the special-matrix buttons share one size, which is why one function serves
// both tables.
platform::Point centreOf(const AnswerButton& b) {
    return {b.origin.x + kAnswerButtonWidth / 2, b.origin.y + kAnswerButtonHeight / 2};
}

// The calculation may yield no value; 0 takes its place then, so the caller can turn the result
// into text without a check of its own.
int determinantOf(const Cells& a, Format format) {
    return cellmath::determinant(a, format).value_or(0);
}

// The comparison leans on the order of the enumeration: the kinds from FirstComputed on ask for a
// number. A kind answered by a button must therefore stay below it.
bool value3x3(TrainerDlgTestAccess& dlg) {
    return dlg.session.exercise().detKind >= DeterminantKind::FirstComputed &&
           dlg.session.exercise().formatA == Format::Matrix3x3;
}

// On this page the number goes into cell 0, whereas the inverse page keeps the determinant in cell
// 9. The exercise must be one with a value to compute, as openUntil with value3x3 provides.
void answerDeterminant(DialogDriver& d, const std::string& value) {
    d.type(d->controls.Grid_Cell[0], value);
    d.enter();
}

// Puts a chosen inverse exercise on the page, as the page routine shows a new one.
void showInverse(DialogDriver& d, const Cells& a, int format) {
    // The page has to be open before the board is overwritten, because opening it puts up an
    // exercise of its own. The form box handler and the page routine come last, so that they work
    // from the matrix, format and form set here.
    d.openPage(Page::Inverse);
    d->session.editBoard().matrixA = a;
    d->session.editBoard().formatA = asFormat(format);
    // An inverse has the shape of its matrix, so one code serves both: 3 is 2 x 2 and 7 is 3 x 3.
    d->session.editBoard().resultForm = asForm(format);
    d->On_Form_Box_Change();
    d->Show_Inverse_Page();
    d.flush();
}

// Expects showInverse to have run, since the exercise's format decides how many cells are typed.
// `u` holds the adjugate, not yet divided by the determinant, so whole numbers are enough.
void answerInverse(DialogDriver& d, int det, const Cells& u) {
    d.type(d->controls.Grid_Cell[9], std::to_string(det));
    const int n = d->session.exercise().formatA == Format::Matrix3x3 ? 3 : 2;
    // Cells lie three to a row for either size. A 2 x 2 answer thus fills cells 0, 1, 3 and 4, and
    // the other places of `u` are never read.
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            d.type(d->controls.Grid_Cell[static_cast<std::size_t>(i * 3 + j)],
                   std::to_string(u[static_cast<std::size_t>(i * 3 + j)]));
        }
    }
    // Enter hands in the whole answer at once, so it must follow the last cell.
    d.enter();
}

// Three-digit cofactors: a11 corrected to 10, every other entry +-9.
const Cells kWide3x3{10, 9, -9, 9, -9, 9, -9, 9, 9};
// The determinant is 1*(45-48) - 2*(36-42) + 3*(32-35) = -3 + 12 - 9 = 0.
const Cells kSingular3x3{1, 2, 3, 4, 5, 6, 7, 8, 9};
// Rows (3, 4) and (1, 2) in the three-column layout, the zeros being unused places. The
// determinant is 3*2 - 4*1 = 2, the adjugate has the rows (2, -4) and (-1, 3).
const Cells kInverse2x2{3, 4, 0, 1, 2, 0, 0, 0, 0};

// A click is the complete answer here; no Enter follows. The button's place in the table comes
// from its kind, so the table must keep the order that tableIndex expects.
void answerSpecial(DialogDriver& d, SpecialKind button) {
    d.click(centreOf(kSpecialAnswerButtons[tableIndex(button)]));
}

// Building this array registers the scenes during static initialization. The lambdas run later,
// each in a fresh window, so no scene may count on what another one left behind.
const SceneRegistration kScenes[] = {
    // Page 5: a value to compute, and both sizes of button exercise (wider columns for
    // proportional lines).
    SceneRegistration{
        {"square_5_value_3x3", [](DialogDriver& d) { openUntil(d, Page::Determinant, value3x3); }}},
    SceneRegistration{{"square_5_buttons_3x3_proportional",
                       [](DialogDriver& d) {
                           openUntil(d, Page::Determinant, [](TrainerDlgTestAccess& dlg) {
                               return dlg.session.exercise().formatA == Format::Matrix3x3 &&
                                      dlg.session.exercise().detKind ==
                                          DeterminantKind::ProportionalColumns;
                           });
                       }}},
    SceneRegistration{{"square_5_buttons_2x2",
                       [](DialogDriver& d) {
                           openUntil(d, Page::Determinant, [](TrainerDlgTestAccess& dlg) {
                               return dlg.session.exercise().formatA == Format::Matrix2x2 &&
                                      dlg.session.exercise().detKind == DeterminantKind::EqualRows;
                           });
                       }}},
    SceneRegistration{{"square_5_button_pressed",
                       [](DialogDriver& d) {
                           openUntil(d, Page::Determinant, [](TrainerDlgTestAccess& dlg) {
                               return isZeroReason(dlg.session.exercise().detKind);
                           });
                           // Pressed and not clicked, so the picture shows the button held down
                           // instead of the feedback to an answer.
                           d.press(centreOf(kDeterminantAnswerButtons[3]));
                       }}},
    SceneRegistration{{"square_5_feedback_right_value",
                       [](DialogDriver& d) {
                           openUntil(d, Page::Determinant, value3x3);
                           // The value is worked out from the exercise on the board before
                           // anything is typed. It must be read that early, because handing in the
                           // answer brings up the next exercise.
                           answerDeterminant(
                               d, std::to_string(determinantOf(d->session.exercise().matrixA,
                                                               d->session.exercise().formatA)));
                       }}},
    SceneRegistration{{"square_5_feedback_wrong_value",
                       [](DialogDriver& d) {
                           openUntil(d, Page::Determinant, value3x3);
                           answerDeterminant(d, "-123456");
                       }}},
    SceneRegistration{{"square_5_feedback_wrong_value_longest",
                       [](DialogDriver& d) {
                           openUntil(d, Page::Determinant, value3x3);
                           // The smallest 32-bit integer, and with eleven characters also the
                           // longest text such a number can have.
                           answerDeterminant(d, "-2147483648");
                       }}},
    SceneRegistration{{"square_5_feedback_wrong_button",
                       [](DialogDriver& d) {
                           openUntil(d, Page::Determinant, [](TrainerDlgTestAccess& dlg) {
                               return dlg.session.exercise().formatA == Format::Matrix3x3 &&
                                      dlg.session.exercise().detKind == DeterminantKind::ZeroColumn;
                           });
                           d.click(centreOf(kDeterminantAnswerButtons[0]));
                       }}},
    SceneRegistration{{"square_5_feedback_wrong_button_proportional",
                       [](DialogDriver& d) {
                           openUntil(d, Page::Determinant, [](TrainerDlgTestAccess& dlg) {
                               return dlg.session.exercise().formatA == Format::Matrix3x3 &&
                                      dlg.session.exercise().detKind ==
                                          DeterminantKind::ProportionalColumns;
                           });
                           d.click(centreOf(kDeterminantAnswerButtons[0]));
                       }}},

    // Page 6: both sizes, then right, wrong, three-digit and singular feedback.
    SceneRegistration{
        {"square_6_inverse_2x2", [](DialogDriver& d) { showInverse(d, kInverse2x2, 3); }}},
    SceneRegistration{
        {"square_6_inverse_3x3", [](DialogDriver& d) { showInverse(d, kWide3x3, 7); }}},
    SceneRegistration{{"square_6_feedback_right_2x2",
                       [](DialogDriver& d) {
                           showInverse(d, kInverse2x2, 3);
                           // Determinant and adjugate of kInverse2x2 as worked out by hand: 2, and
                           // the rows (2, -4) and (-1, 3).
                           answerInverse(d, 2, {2, -4, 0, -1, 3, 0, 0, 0, 0});
                       }}},
    SceneRegistration{{"square_6_feedback_wrong_2x2",
                       [](DialogDriver& d) {
                           showInverse(d, kInverse2x2, 3);
                           // The signs are lost: the diagonal 2 and 3 is right, but 4 and 1 should
                           // be -4 and -1, and the determinant should be 2. The feedback so has
                           // right and wrong cells side by side.
                           answerInverse(d, -2, {2, 4, 0, 1, 3, 0, 0, 0, 0});
                       }}},
    SceneRegistration{{"square_6_feedback_wrong_3x3_three_digits",
                       [](DialogDriver& d) {
                           showInverse(d, kWide3x3, 7);
                           // The true determinant is 10*(-162) - 9*162 - 9*0 = -3078, and the
                           // first cofactor is -162, so both parts of this answer miss.
                           answerInverse(d, 100, {1, -2, 3, -45, 5, 6, 7, 8, -9});
                       }}},
    SceneRegistration{{"square_6_feedback_wrong_3x3_longest_values",
                       [](DialogDriver& d) {
                           showInverse(d, kWide3x3, 7);
                           Cells u;
                           // Eleven characters in every cell, as many as the smallest 32-bit
                           // integer has. One less in size keeps the digits within an int literal,
                           // as the minus sign is applied afterwards.
                           u.fill(-2147483647);
                           answerInverse(d, -2147483647, u);
                       }}},
    SceneRegistration{{"square_6_feedback_singular_wrong",
                       [](DialogDriver& d) {
                           showInverse(d, kSingular3x3, 7);
                           // The nine cells are the true adjugate of kSingular3x3, for instance
                           // 5*9 - 6*8 = -3 in the first. The determinant 1 is the one wrong
                           // entry, and the scene below differs from this one just in typing 0.
                           answerInverse(d, 1, {-3, 6, -3, 6, -12, 6, -3, 6, -3});
                       }}},
    SceneRegistration{{"square_6_feedback_singular_right",
                       [](DialogDriver& d) {
                           showInverse(d, kSingular3x3, 7);
                           answerInverse(d, 0, {-3, 6, -3, 6, -12, 6, -3, 6, -3});
                       }}},

    // Page 7: the three shapes of matrix, and its feedback.
    SceneRegistration{{"square_7_special_square",
                       [](DialogDriver& d) {
                           openUntil(d, Page::Special, [](TrainerDlgTestAccess& dlg) {
                               return dlg.session.exercise().specialKind ==
                                      SpecialKind::SkewSymmetric;
                           });
                       }}},
    SceneRegistration{{"square_7_special_column",
                       [](DialogDriver& d) {
                           openUntil(d, Page::Special, [](TrainerDlgTestAccess& dlg) {
                               return dlg.session.exercise().specialKind == SpecialKind::Column;
                           });
                       }}},
    SceneRegistration{{"square_7_special_row",
                       [](DialogDriver& d) {
                           openUntil(d, Page::Special, [](TrainerDlgTestAccess& dlg) {
                               return dlg.session.exercise().specialKind == SpecialKind::Row;
                           });
                       }}},
    SceneRegistration{{"square_7_feedback_right",
                       [](DialogDriver& d) {
                           d.openPage(Page::Special);
                           // Whatever kind was drawn, its own button is the right answer, so no
                           // search is needed.
                           answerSpecial(d, d->session.exercise().specialKind);
                       }}},
    SceneRegistration{{"square_7_feedback_wrong_square",
                       [](DialogDriver& d) {
                           openUntil(d, Page::Special, [](TrainerDlgTestAccess& dlg) {
                               return dlg.session.exercise().specialKind ==
                                      SpecialKind::SkewSymmetric;
                           });
                           answerSpecial(d, SpecialKind::Symmetric);
                       }}},
    SceneRegistration{{"square_7_feedback_wrong_column",
                       [](DialogDriver& d) {
                           openUntil(d, Page::Special, [](TrainerDlgTestAccess& dlg) {
                               return dlg.session.exercise().specialKind == SpecialKind::Column;
                           });
                           answerSpecial(d, SpecialKind::Row);
                       }}},
    SceneRegistration{{"square_7_feedback_wrong_row",
                       [](DialogDriver& d) {
                           openUntil(d, Page::Special, [](TrainerDlgTestAccess& dlg) {
                               return dlg.session.exercise().specialKind == SpecialKind::Row;
                           });
                           answerSpecial(d, SpecialKind::Column);
                       }}},
};

// Page 5 for each square format and each kind (the kinds with a value to compute look alike),
// page 7 for each kind: the board, and the feedback to a wrong answer.
std::string squareName(Format format) {
    // Every format other than 2 x 2 gets the 3 x 3 name, so callers may pass just the two square
    // formats.
    return format == Format::Matrix2x2 ? "_2x2" : "_3x3";
}

// The kinds with a value share one name. Registering two of them for the same format would give
// two scenes the same picture file.
std::string kindName(DeterminantKind detKind) {
    return isZeroReason(detKind) ? "_kind" + std::to_string(number(detKind)) : "_value";
}

ExerciseWanted determinantExercise(Format format, DeterminantKind detKind) {
    // A kind answered by a button must match exactly, while for a computed kind any other computed
    // one will do. The captures are copies because the test outlives this call.
    return [format, detKind](TrainerDlgTestAccess& dlg) {
        return dlg.session.exercise().formatA == format &&
               (isZeroReason(detKind) ? dlg.session.exercise().detKind == detKind
                                      : !isZeroReason(dlg.session.exercise().detKind));
    };
}

ExerciseWanted specialExercise(SpecialKind kind) {
    return [kind](TrainerDlgTestAccess& dlg) { return dlg.session.exercise().specialKind == kind; };
}

std::vector<Scene> kindScenes() {
    std::vector<Scene> scenes;
    for (Format format : {Format::Matrix2x2, Format::Matrix3x3}) {
        // The upper bound is included on purpose: the codes below it are the button kinds, and
        // FirstComputed itself stands for all kinds with a value, giving names such as
        // "square_5_board_3x3_value".
        for (int code = 0; code <= number(DeterminantKind::FirstComputed); ++code) {
            const DeterminantKind detKind = asReason(code);
            const std::string name = squareName(format) + kindName(detKind);
            const ExerciseWanted wanted = determinantExercise(format, detKind);
            scenes.push_back({"square_5_board" + name, [wanted](DialogDriver& d) {
                                  openUntil(d, Page::Determinant, wanted);
                              }});
            scenes.push_back(
                {"square_5_feedback_wrong" + name, [wanted, detKind](DialogDriver& d) {
                     openUntil(d, Page::Determinant, wanted);
                     // The way of answering follows the kind: a button for a reason why the
                     // determinant is zero, a typed number otherwise.
                     if (isZeroReason(detKind)) {
                         // Entries are zero only where the kind puts them, so the
                         // zero line the kind did not build is always wrong.
                         const DeterminantKind button = detKind == DeterminantKind::ZeroRow
                                                            ? DeterminantKind::ZeroColumn
                                                            : DeterminantKind::ZeroRow;
                         d.click(centreOf(kDeterminantAnswerButtons[tableIndex(button)]));
                     } else {
                         answerDeterminant(d, "-123456");
                     }
                 }});
        }
    }
    // The button table sets the number of kinds, so a kind added there gets its two scenes without
    // a change here.
    for (int code = 0; code < static_cast<int>(kSpecialAnswerButtons.size()); ++code) {
        const SpecialKind kind = asKind(code);
        const std::string name = "_kind" + std::to_string(code);
        scenes.push_back({"square_7_board" + name, [kind](DialogDriver& d) {
                              openUntil(d, Page::Special, specialExercise(kind));
                          }});
        // The remainder wraps the step of two around the end of the table: the last kind but one
        // is answered with button 0, the last with button 1.
        scenes.push_back({"square_7_feedback_wrong" + name, [kind](DialogDriver& d) {
                              openUntil(d, Page::Special, specialExercise(kind));
                              // Two kinds on: the next one may be right (the identity is diagonal).
                              answerSpecial(d,
                                            asKind((number(kind) + 2) %
                                                   static_cast<int>(kSpecialAnswerButtons.size())));
                          }});
    }
    return scenes;
}

// The constant exists for its initializer, which registers the generated scenes before main runs.
// Moving them out is fine, as the vector is a temporary that ends with the loop.
const bool kKindScenesRegistered = [] {
    for (Scene& scene : kindScenes()) {
        SceneRegistration{std::move(scene)};
    }
    return true;
}();

} // namespace
