// Whatever an exercise value holds, the worked solution stays defined.

#include "codenumbers.h"
#include "workstepscases.h"

#include <climits>

namespace {

using namespace workstepscases;

TEST(WorkedSolution, ValuesOutsideTheirRangeGiveNoSteps) {
    // Formats and kinds that no page makes, and extreme cells: nothing to work out, nothing
    // undefined on the way.
    const Cells extreme{INT_MIN, INT_MAX, -1, INT_MIN, INT_MAX, 1, INT_MIN, 0, INT_MAX};
    for (int page : {0, 1, 2, 3, 4, 5, 6, 7, 100, 103}) {
        for (int format : {-1, 8, 42}) {
            Exercise e = matrixExercise(asPage(page), extreme, format, extreme, format, format,
                                        extreme, false);
            e.detKind = asReason(6);
            e.specialKind = asKind(format);
            SCOPED_TRACE(page);
            EXPECT_TRUE(workedSolution(e).steps.empty());
        }
        // Valid formats with extreme cells wrap instead of overflowing.
        Exercise e = matrixExercise(asPage(page), extreme, 7, extreme, 7, 7, extreme, false);
        e.detKind = DeterminantKind::EqualRows;
        e.chosenKind = asPage(page) == Page::Special
                           ? AnswerKind{SpecialKind::Symmetric}
                           : AnswerKind{DeterminantKind::ProportionalRows};
        EXPECT_FALSE(plainText(workedSolution(e)).empty());
    }
}

} // namespace
