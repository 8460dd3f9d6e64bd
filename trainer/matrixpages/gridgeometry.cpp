/*
 * Works out where a page's answer cells stand, without creating them. gridCells adds the columns
 * picked by columnsFor and the row tops of the form's shape to the page's origin, and returns the
 * placements in creation order. A page without an origin, or a form it cannot place, gives an
 * empty list.
 */
#include "matrixpages/gridgeometry.h"

#include "matrixpages/judging.h"

namespace gridgeometry {

namespace {

constexpr int Inverse_Page = 6;
constexpr int Inverse_3x3_Form = 7;
constexpr int Column_By_Column_Form = 6; // 3 x 2

platform::Rect offsetBy(platform::Point origin, const platform::Rect& r) {
    return {origin.x + r.x, origin.y + r.y, r.w, r.h};
}

// The product box has one layout for all pages and forms, so it is tested first; page and form
// matter only for the other box.
const ColumnLayout& columnsFor(Handler handler, int page, int resultForm) {
    if (handler == Handler::ProductFormBox) {
        return Product_Box_Columns;
    }
    if (page == Inverse_Page && resultForm == Inverse_3x3_Form) {
        return Inverse_3x3_Columns;
    }
    return Form_Box_Columns;
}

} // namespace

std::optional<platform::Point> gridOrigin(int page) {
    for (const PageOrigin& entry : Grid_Origins) {
        if (entry.page == page) {
            return entry.origin;
        }
    }
    return std::nullopt;
}

CellList gridCells(Handler handler, int page, int resultForm) {
    CellList list;
    const std::optional<platform::Point> origin = gridOrigin(page);
    if (!origin) {
        return list;
    }
    if (resultForm == judging::Not_Defined_Form) {
        list.cells[list.count++] = {0, offsetBy(*origin, Not_Defined_Cell), Not_Defined_Cell_Id,
                                    true};
        return list;
    }
    // A single number gets a cell only from the product page's box; the other box leaves the list
    // empty.
    if (resultForm == judging::Scalar_Form) {
        if (handler == Handler::ProductFormBox) {
            list.cells[list.count++] = {0, offsetBy(*origin, Scalar_Cell), First_Cell_Id, false};
        }
        return list;
    }
    if (!judging::isFormat(resultForm)) {
        return list;
    }

    const judging::Shape shape = judging::Format_Shapes[resultForm];
    const ColumnLayout& columns = columnsFor(handler, page, resultForm);
    const auto& tops = Row_Tops[shape.rows - 1];
    const auto place = [&](int row, int column) {
        const int index = judging::cellIndex(row, column);
        const platform::Rect rect{origin->x + columns.lefts[column], origin->y + tops[row],
                                  columns.width, Cell_Height};
        list.cells[list.count++] = {index, rect, First_Cell_Id + index, false};
    };
    // A 3 x 2 grid is listed down its columns, giving indexes 0, 3, 6, 1, 4, 7; other shapes go
    // along their rows, so 2 x 2 gives 0, 1, 3, 4.
    if (resultForm == Column_By_Column_Form) {
        for (int column = 0; column < shape.columns; ++column) {
            for (int row = 0; row < shape.rows; ++row) {
                place(row, column);
            }
        }
    } else {
        for (int row = 0; row < shape.rows; ++row) {
            for (int column = 0; column < shape.columns; ++column) {
                place(row, column);
            }
        }
    }
    return list;
}

// The origin is dereferenced without a check, so Grid_Origins has to keep its entry for page 6.
CellPlacement extraCell() {
    const platform::Point origin = *gridOrigin(Inverse_Page);
    return {Extra_Cell_Index, offsetBy(origin, Extra_Cell), First_Cell_Id + Extra_Cell_Index,
            false};
}

} // namespace gridgeometry
