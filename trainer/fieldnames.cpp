#include "fieldnames.h"

#include "exercise/exercise.h"
#include "gridgeometry.h"
#include "judging.h"

namespace fieldnames {

namespace {

constexpr int Columns = judging::cellIndex(1, 0);

} // namespace

std::string gridCellName(int page, int resultForm, int index) {
    // Page 5 answers with one value in the first field; page 6 puts det A in the extra one.
    if (page == Page_Determinant ||
        (page == Page_Inverse && index == gridgeometry::Extra_Cell_Index)) {
        return std::string(Determinant);
    }
    if (resultForm == Form_Not_Defined || resultForm == Form_Scalar) {
        return std::string(Single_Result);
    }
    return "Zeile " + std::to_string(index / Columns + 1) + ", Spalte " +
           std::to_string(index % Columns + 1);
}

} // namespace fieldnames
