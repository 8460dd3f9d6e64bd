#pragma once

// Where the answer grid's edit fields stand for each page and result form, and in which order
// they are created (the order Tab follows). Plain values, so the layout is testable without a
// window.

#include "exercise/exercise.h"
#include "geometry.h"

#include <array>
#include <optional>

namespace gridgeometry {

inline constexpr int kCellHeight = 20;
inline constexpr int kFirstCellId = 20000;
inline constexpr int kNotDefinedCellId = 20004;
inline constexpr int kExtraCellIndex = 9;
// The caret in the first cell: past the end of any short entry and of "nicht definiert", so the
// learner types straight on.
inline constexpr int kCaretPosition = 16;

// Which handler builds the grid; it decides the cells' widths and whether "Skalar" exists.
enum class Handler { FormBox, ProductFormBox };

struct PageOrigin {
    Page page;
    platform::Point origin;
};

// Grid_Origin per page. Page 5 has an origin but its handler builds no cell there.
inline constexpr std::array<PageOrigin, 6> kGridOrigins{{
    {Page::Transpose, {250, 132}},
    {Page::Sum, {350, 174}},
    {Page::Scalar, {250, 132}},
    {Page::Product, {350, 174}},
    {Page::Determinant, {255, 152}},
    {Page::Inverse, {315, 134}},
}};

// Tops of the rows, as offsets from the origin's y, by the number of rows of the result.
inline constexpr std::array<std::array<int, 3>, 3> kRowTops{{
    {20, 0, 0},
    {5, 35, 0},
    {-5, 20, 45},
}};

struct ColumnLayout {
    std::array<int, 3> lefts; // offsets from the origin's x
    int width;
};

inline constexpr ColumnLayout kFormBoxColumns{{195, 235, 275}, 30};
inline constexpr ColumnLayout kInverse3x3Columns{{193, 233, 273}, 36};
inline constexpr ColumnLayout kProductBoxColumns{{195, 235, 275}, 35};

// The single fields, as offsets from the origin.
inline constexpr platform::Rect kNotDefinedCell{185, 20, 125, 20};
inline constexpr platform::Rect kScalarCell{230, 20, 35, 20};
inline constexpr platform::Rect kExtraCell{126, 35, 42, 20};

// One edit field to create: which Grid_Cell it is, where, with which id.
struct CellPlacement {
    int index = 0;
    platform::Rect rect{};
    int id = 0;
    bool readOnly = false;
    friend constexpr bool operator==(const CellPlacement&, const CellPlacement&) = default;
};

// At most nine cells, in creation order.
struct CellList {
    std::array<CellPlacement, 9> cells{};
    int count = 0;

    const CellPlacement* begin() const { return cells.data(); }
    const CellPlacement* end() const { return cells.data() + count; }
};

// Grid_Origin of a page; nullopt where no grid is ever built.
std::optional<platform::Point> gridOrigin(Page page);

// The cells Grid_Cell[0 .. 8] that a handler builds for a result form on a page, in creation
// order: row by row, except 3 x 2, which goes column by column.
CellList gridCells(Handler handler, Page page, ResultForm resultForm);

// The inverse page's determinant field, Grid_Cell[9].
CellPlacement extraCell();

} // namespace gridgeometry
