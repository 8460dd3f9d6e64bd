// Any bytes as a grid cell's text: the conversion must read what the C library reads, clamped to
// 32 bits, without ever overflowing on the way.

#include "fuzzcheck.h"
#include "modes/matrix/rules/judging.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int value = judging::parseCellText(text);
    const int expected = fuzzing::referenceCellValue(text);
    FUZZ_CHECK(value == expected, "text of %zu bytes reads as %d, the C library reads %d", size,
               value, expected);
    return 0;
}
