// The pages as they look right after opening, and the pages without exercises.

#include "scenes.h"

namespace {

const Scene_Registration kScenes[] = {
    Scene_Registration{{"main_menu", [](DialogDriver&) {}}},
    Scene_Registration{{"hints", [](DialogDriver& d) { d.openPage(Page_Hints); }}},
    Scene_Registration{{"info", [](DialogDriver& d) { d.openPage(Page_Info); }}},
    Scene_Registration{{"evaluation_empty", [](DialogDriver& d) { d.openPage(Page_Evaluation); }}},
    Scene_Registration{{"error_page", [](DialogDriver&) {}, DialogDriver::Default_Seed, true}},
    Scene_Registration{{"opened_1_transpose", [](DialogDriver& d) { d.openPage(1); }}},
    Scene_Registration{{"opened_2_sum", [](DialogDriver& d) { d.openPage(2); }}},
    Scene_Registration{{"opened_3_scalar", [](DialogDriver& d) { d.openPage(3); }}},
    Scene_Registration{{"opened_4_product", [](DialogDriver& d) { d.openPage(4); }}},
    Scene_Registration{{"opened_5_determinant", [](DialogDriver& d) { d.openPage(5); }}},
    Scene_Registration{{"opened_6_inverse", [](DialogDriver& d) { d.openPage(6); }}},
    Scene_Registration{{"opened_7_special", [](DialogDriver& d) { d.openPage(7); }}},
    // A press on one left button, held: its pressed picture.
    Scene_Registration{
        {"pressed_left_button", [](DialogDriver& d) { d.press(DialogDriver::buttonCentre(3)); }}},
    // The hints page after an exercise page: no grid, no box, no check button.
    Scene_Registration{{"hints_after_exercise",
                        [](DialogDriver& d) {
                            d.openPage(2);
                            d.openPage(Page_Hints);
                        }}},
    // The determinant page after a page with the result-form box: the box's label is gone.
    Scene_Registration{{"determinant_after_form_page",
                        [](DialogDriver& d) {
                            d.openPage(1);
                            d.openPage(5);
                        }}},
    // The information page after an exercise page: nothing of the board remains.
    Scene_Registration{{"info_after_exercise",
                        [](DialogDriver& d) {
                            d.openPage(4);
                            d.openPage(Page_Info);
                        }}},
};

} // namespace
