/*
 * Computes the position, id and creation order of the answer grid's edit fields as plain values.
 * gridCells looks up the page's origin, deals with the single-field forms, then places the cells
 * of the matrix form by adding column and row offsets to that origin. An empty list means that
 * there is nothing to create.
 */
#include "modes/matrix/rules/gridgeometry.h"

#include "modes/matrix/rules/judging.h"

namespace gridgeometry {

namespace {

constexpr Page kInversePage = Page::Inverse;
constexpr ResultForm kInverse3x3Form = ResultForm::Matrix3x3;
constexpr ResultForm kColumnByColumnForm = ResultForm::Matrix3x2;

platform::Rect offsetBy(platform::Point origin, const platform::Rect& r) {
    return {origin.x + r.x, origin.y + r.y, r.w, r.h};
}

// The handler is tested first, so the product's columns win whatever the page. The 36 wide columns
// apply to the 3 x 3 form on the inverse page alone.
const ColumnLayout& columnsFor(Handler handler, Page page, ResultForm resultForm) {
    if (handler == Handler::ProductFormBox) {
        return kProductBoxColumns;
    }
    if (page == kInversePage && resultForm == kInverse3x3Form) {
        return kInverse3x3Columns;
    }
    return kFormBoxColumns;
}

} // namespace

std::optional<platform::Point> gridOrigin(Page page) {
    for (const PageOrigin& entry : kGridOrigins) {
        if (entry.page == page) {
            return entry.origin;
        }
    }
    return std::nullopt;
}

CellList gridCells(Handler handler, Page page, ResultForm resultForm) {
    CellList list;
    const std::optional<platform::Point> origin = gridOrigin(page);
    if (!origin) {
        return list;
    }
    if (resultForm == ResultForm::NotDefined) {
        // The id equals kFirstCellId + 4 although the index is 0, so here the index cannot be
        // derived from the id.
        list.cells[list.count++] = {0, offsetBy(*origin, kNotDefinedCell), kNotDefinedCellId, true};
        return list;
    }
    if (resultForm == ResultForm::Scalar) {
        if (handler == Handler::ProductFormBox) {
            list.cells[list.count++] = {0, offsetBy(*origin, kScalarCell), kFirstCellId, false};
        }
        return list;
    }
    const std::optional<Format> format = formatOf(resultForm);
    if (!format) {
        return list;
    }

    const judging::Shape shape = judging::shapeOf(*format);
    const ColumnLayout& columns = columnsFor(handler, page, resultForm);
    const auto& tops = kRowTops[shape.rows - 1];
    // For example, row 1, column 1 of a 2 x 2 form on the sum page with FormBox: x = 350 + 235, y
    // = 174 + 35, index 4, id 20004.
    const auto place = [&](int row, int column) {
        const int index = judging::cellIndex(row, column);
        const platform::Rect rect{origin->x + columns.lefts[column], origin->y + tops[row],
                                  columns.width, kCellHeight};
        list.cells[list.count++] = {index, rect, kFirstCellId + index, false};
    };
    // The order changes when a cell is created, not its index or id: the second cell here is row
    // 1, column 0, with index 3 and id 20003.
    if (resultForm == kColumnByColumnForm) {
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

CellPlacement extraCell() {
    // Dereferenced without a test, which holds as long as kGridOrigins keeps its entry for the
    // inverse page.
    const platform::Point origin = *gridOrigin(kInversePage);
    return {kExtraCellIndex, offsetBy(origin, kExtraCell), kFirstCellId + kExtraCellIndex, false};
}

} // namespace gridgeometry
