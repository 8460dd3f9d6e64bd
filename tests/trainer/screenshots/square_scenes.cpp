// The determinant, inverse and special-matrix pages: their exercises, answer buttons and every
// kind of feedback.

#include "scenes.h"

#include "squarepages/answerbuttons.h"

#include <functional>
#include <string>

namespace {

using Exercise_Wanted = std::function<bool(CTrainerDlg&)>;

// Opens `page` afresh until its exercise is the one wanted (the seed is fixed per scene, so the
// result is the same on every run).
void Open_Until(DialogDriver& d, int page, const Exercise_Wanted& wanted) {
    for (int attempt = 0; attempt < 200; ++attempt) {
        d.openPage(Page_Hints);
        d.openPage(page);
        if (wanted(d.dialog())) {
            return;
        }
    }
}

platform::Point Centre_Of(const AnswerButton& b) {
    return {b.origin.x + Answer_Button_Width / 2, b.origin.y + Answer_Button_Height / 2};
}

int Determinant_Of(const Cells& a, int format) {
    if (format == 3) {
        return a[0] * a[4] - a[1] * a[3];
    }
    return a[0] * (a[4] * a[8] - a[5] * a[7]) - a[1] * (a[3] * a[8] - a[5] * a[6]) +
           a[2] * (a[3] * a[7] - a[4] * a[6]);
}

bool Value_3x3(CTrainerDlg& dlg) {
    return dlg.exercise.detKind >= 6 && dlg.exercise.formatA == 7;
}

void Answer_Determinant(DialogDriver& d, const std::string& value) {
    d.type(d->controls.Grid_Cell[0], value);
    d.enter();
}

// Puts a chosen inverse exercise on the page, as the page routine shows a new one.
void Show_Inverse(DialogDriver& d, const Cells& a, int format) {
    d.openPage(Page_Inverse);
    d->exercise.matrixA = a;
    d->exercise.formatA = format;
    d->exercise.resultForm = format;
    d->On_Form_Box_Change();
    d->Show_Inverse_Page();
    d.flush();
}

void Answer_Inverse(DialogDriver& d, int det, const Cells& u) {
    d.type(d->controls.Grid_Cell[9], std::to_string(det));
    const int n = d->exercise.formatA == 7 ? 3 : 2;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            d.type(d->controls.Grid_Cell[static_cast<std::size_t>(i * 3 + j)],
                   std::to_string(u[static_cast<std::size_t>(i * 3 + j)]));
        }
    }
    d.enter();
}

// Three-digit cofactors: a11 corrected to 10, every other entry +-9.
const Cells Wide_3x3{10, 9, -9, 9, -9, 9, -9, 9, 9};
const Cells Singular_3x3{1, 2, 3, 4, 5, 6, 7, 8, 9};
const Cells Inverse_2x2{3, 4, 0, 1, 2, 0, 0, 0, 0};

void Answer_Special(DialogDriver& d, int button) {
    d.click(Centre_Of(Special_Answer_Buttons[static_cast<std::size_t>(button)]));
}

const Scene_Registration kScenes[] = {
    // Page 5: a value to compute, and both sizes of button exercise (wider columns for
    // proportional lines).
    Scene_Registration{{"square_5_value_3x3",
                        [](DialogDriver& d) { Open_Until(d, Page_Determinant, Value_3x3); }}},
    Scene_Registration{{"square_5_buttons_3x3_proportional",
                        [](DialogDriver& d) {
                            Open_Until(d, Page_Determinant, [](CTrainerDlg& dlg) {
                                return dlg.exercise.formatA == 7 && dlg.exercise.detKind == 5;
                            });
                        }}},
    Scene_Registration{{"square_5_buttons_2x2",
                        [](DialogDriver& d) {
                            Open_Until(d, Page_Determinant, [](CTrainerDlg& dlg) {
                                return dlg.exercise.formatA == 3 && dlg.exercise.detKind == 2;
                            });
                        }}},
    Scene_Registration{{"square_5_button_pressed",
                        [](DialogDriver& d) {
                            Open_Until(d, Page_Determinant,
                                       [](CTrainerDlg& dlg) { return dlg.exercise.detKind <= 5; });
                            d.press(Centre_Of(Determinant_Answer_Buttons[3]));
                        }}},
    Scene_Registration{{"square_5_feedback_right_value",
                        [](DialogDriver& d) {
                            Open_Until(d, Page_Determinant, Value_3x3);
                            Answer_Determinant(d, std::to_string(Determinant_Of(
                                                      d->exercise.matrixA, d->exercise.formatA)));
                        }}},
    Scene_Registration{{"square_5_feedback_wrong_value",
                        [](DialogDriver& d) {
                            Open_Until(d, Page_Determinant, Value_3x3);
                            Answer_Determinant(d, "-123456");
                        }}},
    Scene_Registration{{"square_5_feedback_wrong_value_longest",
                        [](DialogDriver& d) {
                            Open_Until(d, Page_Determinant, Value_3x3);
                            Answer_Determinant(d, "-2147483648");
                        }}},
    Scene_Registration{{"square_5_feedback_wrong_button",
                        [](DialogDriver& d) {
                            Open_Until(d, Page_Determinant, [](CTrainerDlg& dlg) {
                                return dlg.exercise.formatA == 7 && dlg.exercise.detKind == 1;
                            });
                            d.click(Centre_Of(Determinant_Answer_Buttons[0]));
                        }}},
    Scene_Registration{{"square_5_feedback_wrong_button_proportional",
                        [](DialogDriver& d) {
                            Open_Until(d, Page_Determinant, [](CTrainerDlg& dlg) {
                                return dlg.exercise.formatA == 7 && dlg.exercise.detKind == 5;
                            });
                            d.click(Centre_Of(Determinant_Answer_Buttons[0]));
                        }}},

    // Page 6: both sizes, then right, wrong, three-digit and singular feedback.
    Scene_Registration{
        {"square_6_inverse_2x2", [](DialogDriver& d) { Show_Inverse(d, Inverse_2x2, 3); }}},
    Scene_Registration{
        {"square_6_inverse_3x3", [](DialogDriver& d) { Show_Inverse(d, Wide_3x3, 7); }}},
    Scene_Registration{{"square_6_feedback_right_2x2",
                        [](DialogDriver& d) {
                            Show_Inverse(d, Inverse_2x2, 3);
                            Answer_Inverse(d, 2, {2, -4, 0, -1, 3, 0, 0, 0, 0});
                        }}},
    Scene_Registration{{"square_6_feedback_wrong_2x2",
                        [](DialogDriver& d) {
                            Show_Inverse(d, Inverse_2x2, 3);
                            Answer_Inverse(d, -2, {2, 4, 0, 1, 3, 0, 0, 0, 0});
                        }}},
    Scene_Registration{{"square_6_feedback_wrong_3x3_three_digits",
                        [](DialogDriver& d) {
                            Show_Inverse(d, Wide_3x3, 7);
                            Answer_Inverse(d, 100, {1, -2, 3, -45, 5, 6, 7, 8, -9});
                        }}},
    Scene_Registration{{"square_6_feedback_wrong_3x3_longest_values",
                        [](DialogDriver& d) {
                            Show_Inverse(d, Wide_3x3, 7);
                            Cells u;
                            u.fill(-2147483647);
                            Answer_Inverse(d, -2147483647, u);
                        }}},
    Scene_Registration{{"square_6_feedback_singular_wrong",
                        [](DialogDriver& d) {
                            Show_Inverse(d, Singular_3x3, 7);
                            Answer_Inverse(d, 1, {-3, 6, -3, 6, -12, 6, -3, 6, -3});
                        }}},
    Scene_Registration{{"square_6_feedback_singular_right",
                        [](DialogDriver& d) {
                            Show_Inverse(d, Singular_3x3, 7);
                            Answer_Inverse(d, 0, {-3, 6, -3, 6, -12, 6, -3, 6, -3});
                        }}},

    // Page 7: the three shapes of matrix, and its feedback.
    Scene_Registration{{"square_7_special_square",
                        [](DialogDriver& d) {
                            Open_Until(d, Page_Special, [](CTrainerDlg& dlg) {
                                return dlg.exercise.specialKind == Special_Skew_Symmetric;
                            });
                        }}},
    Scene_Registration{{"square_7_special_column",
                        [](DialogDriver& d) {
                            Open_Until(d, Page_Special, [](CTrainerDlg& dlg) {
                                return dlg.exercise.specialKind == Special_Column;
                            });
                        }}},
    Scene_Registration{{"square_7_special_row",
                        [](DialogDriver& d) {
                            Open_Until(d, Page_Special, [](CTrainerDlg& dlg) {
                                return dlg.exercise.specialKind == Special_Row;
                            });
                        }}},
    Scene_Registration{{"square_7_feedback_right",
                        [](DialogDriver& d) {
                            d.openPage(Page_Special);
                            Answer_Special(d, d->exercise.specialKind);
                        }}},
    Scene_Registration{{"square_7_feedback_wrong_square",
                        [](DialogDriver& d) {
                            Open_Until(d, Page_Special, [](CTrainerDlg& dlg) {
                                return dlg.exercise.specialKind == Special_Skew_Symmetric;
                            });
                            Answer_Special(d, Special_Symmetric);
                        }}},
    Scene_Registration{{"square_7_feedback_wrong_column",
                        [](DialogDriver& d) {
                            Open_Until(d, Page_Special, [](CTrainerDlg& dlg) {
                                return dlg.exercise.specialKind == Special_Column;
                            });
                            Answer_Special(d, Special_Row);
                        }}},
    Scene_Registration{{"square_7_feedback_wrong_row",
                        [](DialogDriver& d) {
                            Open_Until(d, Page_Special, [](CTrainerDlg& dlg) {
                                return dlg.exercise.specialKind == Special_Row;
                            });
                            Answer_Special(d, Special_Column);
                        }}},
};

} // namespace
