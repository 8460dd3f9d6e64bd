/*
 * Keeps the answer cells in step with the result form. The two change handlers first see that the
 * session holds the chosen form, then destroy the old cells and build new ones from the placements
 * gridgeometry lists for that page and form. Show_Result_Form goes the other way and sets the
 * drop-down list from the session.
 */
#include "core/fieldnames.h"
#include "exercise/codes.h"
#include "exercise/textlines.h"
#include "modes/matrix/rules/gridgeometry.h"
#include "modes/pagerules.h"
#include "textwerk.h"
#include "window/trainerdlg.h"

namespace {

// Stops before kExtraCellIndex, because On_Form_Box_Change may just have created the determinant
// field there and it has to survive the rebuild.
void destroyGrid(std::array<platform::EditField, 10>& cells) {
    for (int k = 0; k < gridgeometry::kExtraCellIndex; ++k) {
        cells[k].destroy();
    }
}

void createCell(platform::DialogWindow& window, platform::EditField& cell, const Session& session,
                const gridgeometry::CellPlacement& placement) {
    platform::EditField::Style style;
    style.readOnly = placement.readOnly;
    style.align = platform::TextAlign::Centre;
    cell.create(window, placement.rect, placement.id, style);
    cell.setAccessibleName(
        fieldnames::gridCellName(session.page(), session.exercise().resultForm, placement.index));
    cell.setAccessibleEmptyValue(fieldnames::kEmptyValue);
    if (placement.readOnly) {
        cell.setText(Text(kNotDefinedSection, kTitleLine));
    }
}

// Cells are created in the list's order, which is the order Tab follows.
void buildGrid(platform::DialogWindow& window, DialogControls& controls, const Session& session,
               gridgeometry::Handler handler) {
    for (const auto& placement :
         gridgeometry::gridCells(handler, session.page(), session.exercise().resultForm)) {
        // The slot comes from placement.index, not from the position in the list, so the Tab order
        // can differ from the order of the array.
        createCell(window, controls.Grid_Cell[placement.index], session, placement);
    }
}

} // namespace

void CTrainerDlg::Show_Result_Form() {
    if (!hasFormBox(session.page())) {
        return;
    }
    platform::DropDownList& box =
        session.page() == Page::Product ? controls.Product_Form_Box : controls.Form_Box;
    box.setCurrentIndex(boxIndexOf(session.exercise().resultForm));
}

void CTrainerDlg::On_Form_Box_Change() {
    if (session.page() == Page::Inverse) {
        // The determinant field comes first, so Tab starts there; the caller has set the form.
        createCell(*this, controls.Grid_Cell[gridgeometry::kExtraCellIndex], session,
                   gridgeometry::extraCell());
    } else {
        // Has to come before buildGrid, which reads the form back from the session.
        session.chooseResultForm(formOfBoxIndex(controls.Form_Box.currentIndex()));
    }
    destroyGrid(controls.Grid_Cell);
    buildGrid(*this, controls, session, gridgeometry::Handler::FormBox);
}

void CTrainerDlg::On_Product_Form_Box_Change() {
    // On another page the session keeps its form, but the grid is still rebuilt with this
    // handler's placements.
    if (session.page() == Page::Product) {
        session.chooseResultForm(formOfBoxIndex(controls.Product_Form_Box.currentIndex()));
    }
    destroyGrid(controls.Grid_Cell);
    buildGrid(*this, controls, session, gridgeometry::Handler::ProductFormBox);
}
