#include "core/fieldnames.h"

#include "exercise/exercise.h"
#include "exercise/shapes.h"
#include "modes/matrix/rules/gridgeometry.h"

using words::Word;

namespace fieldnames {

namespace {

constexpr int kColumns = shapes::cellIndex(1, 0);

} // namespace

std::string gridCellName(Page page, ResultForm resultForm, int index) {
    // Page 5 answers with one value in the first field; page 6 puts det A in the extra one.
    if (page == Page::Determinant ||
        (page == Page::Inverse && index == gridgeometry::kExtraCellIndex)) {
        return std::string(kDeterminant);
    }
    if (resultForm == ResultForm::NotDefined || resultForm == ResultForm::Scalar) {
        return std::string(kSingleResult);
    }
    return words::fill(Word::CellField, {std::to_string(index / kColumns + 1),
                                         std::to_string(index % kColumns + 1)});
}

} // namespace fieldnames
