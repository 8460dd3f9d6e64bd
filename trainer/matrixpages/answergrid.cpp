/*
 * Rebuilds the answer fields when the selection in one of the two form boxes changes. Each handler
 * first stores the chosen form in the session where its page calls for it, then destroys the old
 * cells and creates the ones gridCells lists for that box, page and form. The geometry code
 * decides place, id and order; createCell turns a placement into a live field.
 */
#include "accessibility/fieldnames.h"
#include "exercise/codes.h"
#include "matrixpages/gridgeometry.h"
#include "textwerk.h"
#include "window/trainerdlg.h"

namespace {

// Stops short of the extra cell, so the determinant field that On_Form_Box_Change creates just
// before this call survives the rebuild.
void destroyGrid(std::array<platform::EditField, 10>& cells) {
    for (int k = 0; k < gridgeometry::kExtraCellIndex; ++k) {
        cells[k].destroy();
    }
}

void createCell(CTrainerDlg& dialog, const gridgeometry::CellPlacement& placement) {
    platform::EditField::Style style;
    style.readOnly = placement.readOnly;
    style.align = platform::TextAlign::Centre;
    platform::EditField& cell = dialog.controls.Grid_Cell[placement.index];
    cell.create(dialog, placement.rect, placement.id, style);
    cell.setAccessibleName(fieldnames::gridCellName(
        dialog.session.page(), dialog.session.exercise().resultForm, placement.index));
    cell.setAccessibleEmptyValue(fieldnames::kEmptyValue);
    if (placement.readOnly) {
        cell.setText(Text(99, 0));
    }
}

// Cells are created in the list's order, which is the order Tab follows.
void buildGrid(CTrainerDlg& dialog, gridgeometry::Handler handler) {
    for (const auto& placement : gridgeometry::gridCells(handler, dialog.session.page(),
                                                         dialog.session.exercise().resultForm)) {
        createCell(dialog, placement);
    }
}

} // namespace

void CTrainerDlg::On_Form_Box_Change() {
    if (session.page() == Page::Inverse) {
        // The determinant field comes first, so Tab starts there; the caller has set the form.
        createCell(*this, gridgeometry::extraCell());
    } else {
        // Must come before buildGrid, which reads the form back from the session for both the cell
        // positions and the accessible names.
        session.chooseResultForm(formOfBoxIndex(controls.Form_Box.currentIndex()));
    }
    destroyGrid(controls.Grid_Cell);
    buildGrid(*this, gridgeometry::Handler::FormBox);
}

void CTrainerDlg::On_Product_Form_Box_Change() {
    if (session.page() == Page::Product) {
        session.chooseResultForm(formOfBoxIndex(controls.Product_Form_Box.currentIndex()));
    }
    destroyGrid(controls.Grid_Cell);
    buildGrid(*this, gridgeometry::Handler::ProductFormBox);
}
