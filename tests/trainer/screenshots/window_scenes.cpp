// The pages as they look right after opening, and the pages without exercises.

#include "scenes.h"

namespace {

const SceneRegistration kScenes[] = {
    SceneRegistration{{"main_menu", [](DialogDriver&) {}}},
    SceneRegistration{{"hints", [](DialogDriver& d) { d.openPage(Page::Hints); }}},
    SceneRegistration{{"info", [](DialogDriver& d) { d.openPage(Page::Info); }}},
    SceneRegistration{{"evaluation_empty", [](DialogDriver& d) { d.openPage(Page::Evaluation); }}},
    SceneRegistration{{"error_page", [](DialogDriver&) {}, DialogDriver::kDefaultSeed, true}},
    SceneRegistration{{"opened_1_transpose", [](DialogDriver& d) { d.openPage(1); }}},
    SceneRegistration{{"opened_2_sum", [](DialogDriver& d) { d.openPage(2); }}},
    SceneRegistration{{"opened_3_scalar", [](DialogDriver& d) { d.openPage(3); }}},
    SceneRegistration{{"opened_4_product", [](DialogDriver& d) { d.openPage(4); }}},
    SceneRegistration{{"opened_5_determinant", [](DialogDriver& d) { d.openPage(5); }}},
    SceneRegistration{{"opened_6_inverse", [](DialogDriver& d) { d.openPage(6); }}},
    SceneRegistration{{"opened_7_special", [](DialogDriver& d) { d.openPage(7); }}},
    // A press on one left button, held: its pressed picture.
    SceneRegistration{
        {"pressed_left_button", [](DialogDriver& d) { d.press(DialogDriver::buttonCentre(3)); }}},
    // The hints page after an exercise page: no grid, no box, no check button.
    SceneRegistration{{"hints_after_exercise",
                       [](DialogDriver& d) {
                           d.openPage(2);
                           d.openPage(Page::Hints);
                       }}},
    // The determinant page after a page with the result-form box: the box's label is gone.
    SceneRegistration{{"determinant_after_form_page",
                       [](DialogDriver& d) {
                           d.openPage(1);
                           d.openPage(5);
                       }}},
    // The information page after an exercise page: nothing of the board remains.
    SceneRegistration{{"info_after_exercise",
                       [](DialogDriver& d) {
                           d.openPage(4);
                           d.openPage(Page::Info);
                       }}},
};

} // namespace
