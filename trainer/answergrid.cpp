/*
 * Rebuilds the dialog's answer cells when a result form is chosen. Each handler settles
 * Result_Form first, then destroys the old cells and creates those that gridCells lists. That
 * order matters, because both the list and the cells' accessible names depend on the form.
 */
#include "fieldnames.h"
#include "gridgeometry.h"
#include "textwerk.h"
#include "trainerdlg.h"

namespace {

void destroyGrid(std::array<platform::EditField, 10>& cells) {
    // Stops before the extra cell, so the determinant field that On_Form_Box_Change creates just
    // beforehand survives.
    for (int k = 0; k < gridgeometry::Extra_Cell_Index; ++k) {
        cells[k].destroy();
    }
}

void createCell(CTrainerDlg& dialog, const gridgeometry::CellPlacement& placement) {
    platform::EditField::Style style;
    style.readOnly = placement.readOnly;
    style.align = platform::TextAlign::Centre;
    platform::EditField& cell = dialog.Grid_Cell[placement.index];
    cell.create(dialog, placement.rect, placement.id, style);
    cell.setAccessibleName(
        fieldnames::gridCellName(dialog.Current_Page, dialog.Result_Form, placement.index));
    // The learner cannot type into a read-only cell, so it gets its text at once.
    if (placement.readOnly) {
        cell.setText(Text(99, 0));
    }
}

// Cells are created in the list's order, which is the order Tab follows.
void buildGrid(CTrainerDlg& dialog, gridgeometry::Handler handler) {
    for (const auto& placement :
         gridgeometry::gridCells(handler, dialog.Current_Page, dialog.Result_Form)) {
        createCell(dialog, placement);
    }
}

} // namespace

void CTrainerDlg::On_Form_Box_Change() {
    if (Current_Page == Page_Inverse) {
        // The determinant field comes first, so Tab starts there; the caller has set the form.
        createCell(*this, gridgeometry::extraCell());
    } else {
        Result_Form = Form_Box.currentIndex();
    }
    destroyGrid(Grid_Cell);
    buildGrid(*this, gridgeometry::Handler::FormBox);
}

void CTrainerDlg::On_Product_Form_Box_Change() {
    // On other pages the form stays as it is and the cells are merely rebuilt.
    if (Current_Page == Page_Product) {
        Result_Form = Product_Form_Box.currentIndex();
    }
    destroyGrid(Grid_Cell);
    buildGrid(*this, gridgeometry::Handler::ProductFormBox);
}
