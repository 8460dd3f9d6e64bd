// Pages 1-4 with right and wrong answers, and every operand format on the board. Each wrong
// scene fixes the judged exercise, answers it, then puts an exercise of the same formats on the
// board, so one picture shows the format both above and in the feedback.

#include "codenumbers.h"
#include "scenes.h"

#include <array>
#include <string>

namespace {

constexpr int kNotDefined = 8;
constexpr int kScalar = 9;
constexpr int kTransposed[8] = {2, 5, 0, 3, 6, 1, 4, 7};
constexpr int kRows[8] = {1, 1, 2, 2, 2, 3, 3, 3};
constexpr int kColumns[8] = {2, 3, 1, 2, 3, 1, 2, 3};

// Formats r x 2 and 2 x c, by r and by c.
constexpr int kTimesTwoColumns[3] = {number(Format::Matrix1x2), number(Format::Matrix2x2),
                                     number(Format::Matrix3x2)};
constexpr int kTwoRowsTimes[3] = {number(Format::Matrix2x1), number(Format::Matrix2x2),
                                  number(Format::Matrix2x3)};

// Wide values with signs, so the widest texts show.
constexpr Cells kOperandA{-7, 8, -9, 6, -5, 4, -3, 2, -1};
constexpr Cells kOperandB{9, -8, 7, -6, 5, -4, 3, -2, 1};
constexpr Cells kNextA{1, -2, 3, -4, 5, -6, 7, -8, 9};

// "_f3" for a format, "_not_defined" and "_scalar" for the other forms.
std::string formatName(int form) {
    if (form == kNotDefined) {
        return "_not_defined";
    }
    if (form == kScalar) {
        return "_scalar";
    }
    return "_f" + std::to_string(form);
}

platform::DropDownList& formBox(DialogDriver& d) {
    return d->session.page() == Page::Product ? d->controls.Product_Form_Box : d->controls.Form_Box;
}

void setExercise(DialogDriver& d, int formatA, int formatB, const Cells& a, const Cells& b) {
    d->session.editBoard().formatA = asFormat(formatA);
    d->session.editBoard().formatB = asFormat(formatB);
    d->session.editBoard().matrixA = a;
    d->session.editBoard().matrixB = b;
    d->session.editBoard().scalar = -7;
    d->session.editBoard().operatorCode = 1;
}

// Chooses a form and types a number into every editable cell of it.
void answer(DialogDriver& d, int form, int value) {
    d.choose(formBox(d), form);
    for (int k = 0; k < 9; ++k) {
        if (d->controls.Grid_Cell[k].exists() && !d->controls.Grid_Cell[k].isReadOnly()) {
            d.type(d->controls.Grid_Cell[k], std::to_string(value - 7 * k));
        }
    }
}

// Judges the fixed exercise with the given answer, then shows the same formats on the board.
void judgeAndShowAgain(DialogDriver& d, Page page, int formatA, int formatB, int form) {
    d.openPage(page);
    setExercise(d, formatA, formatB, kOperandA, kOperandB);
    answer(d, form, -12);
    d.enter();
    setExercise(d, formatA, formatB, kNextA, kOperandB);
    d.repaint();
}

void rightAnswer(DialogDriver& d, Page page) {
    d.openPage(page);
    const int fa = number(d->session.exercise().formatA);
    const Cells a = d->session.exercise().matrixA;
    const Cells b = d->session.exercise().matrixB;
    Cells u{};
    int form = fa;
    switch (page) {
    case Page::Transpose:
        form = kTransposed[fa];
        for (int i = 0; i < kRows[fa]; ++i) {
            for (int j = 0; j < kColumns[fa]; ++j) {
                u[3 * j + i] = a[3 * i + j];
            }
        }
        break;
    case Page::Sum:
        if (d->session.exercise().formatB != asFormat(fa)) {
            form = kNotDefined;
        }
        for (int k = 0; k < 9; ++k) {
            u[k] = d->session.exercise().operatorCode == 0 ? a[k] + b[k] : a[k] - b[k];
        }
        break;
    case Page::Scalar:
        for (int k = 0; k < 9; ++k) {
            u[k] = d->session.exercise().scalar * a[k];
        }
        break;
    default:
        break;
    }
    d.choose(formBox(d), form);
    for (int k = 0; k < 9; ++k) {
        if (d->controls.Grid_Cell[k].exists() && !d->controls.Grid_Cell[k].isReadOnly()) {
            d.type(d->controls.Grid_Cell[k], std::to_string(u[k]));
        }
    }
    d.enter();
}

std::vector<Scene> matrixScenes() {
    std::vector<Scene> scenes;
    const auto add = [&](std::string name, std::function<void(DialogDriver&)> run) {
        scenes.push_back({"matrix_" + std::move(name), std::move(run)});
    };
    for (Page page : {Page::Transpose, Page::Sum, Page::Scalar}) {
        add("p" + std::to_string(number(page)) + "_right",
            [page](DialogDriver& d) { rightAnswer(d, page); });
    }
    add("p4_right_scalar", [](DialogDriver& d) {
        d.openPage(Page::Product);
        setExercise(d, 0, 2, kOperandA, kOperandB);
        d.choose(d->controls.Product_Form_Box, kScalar);
        d.type(d->controls.Grid_Cell[0], std::to_string(-7 * 9 + 8 * -6));
        d.enter();
    });

    for (int f = 0; f < 8; ++f) {
        const std::string format = "_f" + std::to_string(f);
        // The learner keeps A's own shape: the commonest mistake.
        add("p1_wrong" + format,
            [f](DialogDriver& d) { judgeAndShowAgain(d, Page::Transpose, f, f, f); });
        // The right shape with wrong values, and the widest answer of three columns.
        add("p2_wrong" + format,
            [f](DialogDriver& d) { judgeAndShowAgain(d, Page::Sum, f, f, f); });
        add("p2_wrong_wide_answer" + format,
            [f](DialogDriver& d) { judgeAndShowAgain(d, Page::Sum, f, f, 7); });
        add("p3_wrong" + format,
            [f](DialogDriver& d) { judgeAndShowAgain(d, Page::Scalar, f, f, f); });
        add("p4_wrong" + format,
            [f](DialogDriver& d) { judgeAndShowAgain(d, Page::Product, f, kTransposed[f], 7); });
    }
    add("p1_wrong_not_defined",
        [](DialogDriver& d) { judgeAndShowAgain(d, Page::Transpose, 4, 4, kNotDefined); });
    add("p2_wrong_undefined_sum",
        [](DialogDriver& d) { judgeAndShowAgain(d, Page::Sum, 7, 4, 4); });
    add("p2_wrong_not_defined_claimed",
        [](DialogDriver& d) { judgeAndShowAgain(d, Page::Sum, 7, 7, kNotDefined); });
    add("p4_wrong_undefined_product",
        [](DialogDriver& d) { judgeAndShowAgain(d, Page::Product, 3, 7, 7); });
    add("p4_wrong_row_times_matrix",
        [](DialogDriver& d) { judgeAndShowAgain(d, Page::Product, 0, 4, kNotDefined); });
    add("p4_wrong_scalar_claimed",
        [](DialogDriver& d) { judgeAndShowAgain(d, Page::Product, 7, 7, kScalar); });
    // A result of two rows and three columns: the widest bracket pair of the product line.
    add("p4_wrong_result_2x3",
        [](DialogDriver& d) { judgeAndShowAgain(d, Page::Product, 3, 4, 7); });
    add("p4_wrong_scalar_result",
        [](DialogDriver& d) { judgeAndShowAgain(d, Page::Product, 1, 5, 1); });
    // The product's solution line in the result forms not shown above: A of r x 2 times B of
    // 2 x c gives r x c.
    for (const Format format : {Format::Matrix1x2, Format::Matrix1x3, Format::Matrix2x1,
                                Format::Matrix3x1, Format::Matrix3x2}) {
        const int form = number(format);
        add("p4_wrong_result" + formatName(form), [form](DialogDriver& d) {
            judgeAndShowAgain(d, Page::Product, kTimesTwoColumns[kRows[form] - 1],
                              kTwoRowsTimes[kColumns[form] - 1], 7);
        });
    }

    // Every form of each box chosen and filled in, before the answer: after it, the grid and
    // its parentheses belong to the next exercise and are gone from the board.
    for (Page page : {Page::Transpose, Page::Sum, Page::Scalar, Page::Product}) {
        const int lastForm = page == Page::Product ? kScalar : kNotDefined;
        for (int form = 0; form <= lastForm; ++form) {
            add("p" + std::to_string(number(page)) + "_before_answer" + formatName(form),
                [page, form](DialogDriver& d) {
                    d.openPage(page);
                    answer(d, form, -12);
                });
        }
    }
    add("evaluation_counts", [](DialogDriver& d) {
        rightAnswer(d, Page::Transpose);
        for (int i = 0; i < 7; ++i) {
            d.enter(); // empty grids: wrong
        }
        rightAnswer(d, Page::Scalar);
        rightAnswer(d, Page::Sum);
        d.enter();
        d.enter();
        d.openPage(Page::Evaluation);
    });
    return scenes;
}

const bool kRegistered = [] {
    for (Scene& scene : matrixScenes()) {
        SceneRegistration{std::move(scene)};
    }
    return true;
}();

} // namespace
