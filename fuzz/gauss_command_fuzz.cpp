// Any bytes as the learner's row command and as a cell: reading must never crash or overflow,
// a command read must be legal for the matrix, and what it reads must read back the same from
// its own written form.

#include "commandparser.h"
#include "fuzzcheck.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    using namespace stufenwerk;
    for (const int rows : {2, 3}) {
        const CommandReading reading = parseCommand(text, rows);
        FUZZ_CHECK(reading.operation.has_value() == (reading.error == InputError::None),
                   "%zu bytes: an operation and an error at once, or neither", size);
        FUZZ_CHECK(reading.operation || !reading.message.empty(),
                   "%zu bytes: error without message", size);
        if (!reading.operation) {
            continue;
        }
        FUZZ_CHECK(isLegal(*reading.operation, rows), "%zu bytes read as illegal %s", size,
                   reading.operation->text().c_str());
        const std::string written = reading.operation->text();
        const CommandReading again = parseCommand(written, rows);
        FUZZ_CHECK(again.operation && *again.operation == *reading.operation,
                   "%s does not read back as itself", written.c_str());
        Matrix m(rows, 2 * rows);
        for (int r = 0; r < rows; ++r) {
            m.at(r, r) = whole(r + 2);
            m.at(r, rows + r) = whole(1);
        }
        // Huge factors may overflow; that is reported, never undefined.
        (void)apply(m, *reading.operation);
    }
    const CellReading cell = parseCell(text);
    FUZZ_CHECK(cell.value.has_value() == (cell.error == InputError::None),
               "cell of %zu bytes: a value and an error at once, or neither", size);
    if (cell.value) {
        const CellReading again = parseCell(cell.value->asciiText());
        FUZZ_CHECK(again.value == cell.value, "cell %s does not read back as itself",
                   cell.value->asciiText().c_str());
    }
    return 0;
}
