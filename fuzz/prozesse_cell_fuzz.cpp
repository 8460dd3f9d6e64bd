// Any bytes as a cell of the "Prozesse" mode: reading must never crash or overflow, it gives a
// value or a reason and never both, a value reads back the same from its German and its plain
// written forms, a decimal's places really carry it, and judging an answer of such cells marks
// every entry.

#include "cellreading.h"
#include "exercisemaker.h"
#include "fuzzcheck.h"
#include "judgement.h"
#include "numbertext.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using namespace prozesse;
    const CellReading cell = readCell(text);
    FUZZ_CHECK(cell.value.has_value() == (cell.error == CellError::None),
               "%zu bytes: a value and an error at once, or neither", size);
    FUZZ_CHECK(cell.value.has_value() == cell.reason.empty(), "%zu bytes: reason does not fit",
               size);
    if (cell.value) {
        const std::string german = germanNumber(*cell.value);
        FUZZ_CHECK(readCell(german).value == cell.value, "%s does not read back as itself",
                   german.c_str());
        const std::string plain = cell.value->asciiText();
        FUZZ_CHECK(readCell(plain).value == cell.value, "%s does not read back as itself",
                   plain.c_str());
        if (cell.decimalPlaces) {
            const auto again = rounded(*cell.value, *cell.decimalPlaces);
            FUZZ_CHECK(!again || *again == *cell.value, "%zu bytes: more places than counted",
                       size);
        }
    }
    for (const Exercise& e : fallbackExercises()) {
        const Shape shape = answerShape(e);
        const Judgement j =
            judge(e, std::vector<std::string>(static_cast<std::size_t>(shape.rows * shape.columns),
                                              std::string(text)));
        FUZZ_CHECK(j.marks.size() == static_cast<std::size_t>(shape.rows * shape.columns),
                   "%zu bytes: %zu marks", size, j.marks.size());
        FUZZ_CHECK((j.outcome == Outcome::Refused) == !cell.value, "%zu bytes: refused wrongly",
                   size);
    }
    return 0;
}
