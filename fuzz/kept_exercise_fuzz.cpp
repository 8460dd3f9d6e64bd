// Any bytes as the exercise kept in the learner's file, which anyone may have changed: reading
// must never crash, what it reads must write back as text that reads the same, and taking it up
// must replay without harm. Every input is also tried after the format's first line, so that the
// pseudo-random inputs reach past it.

#include "fuzzcheck.h"
#include "modes/gauss/rules/gaussmodel.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace gausspage;
    static const std::string empty = encodeKept(KeptExercise{});
    static const std::string header = empty.substr(0, empty.find('\n') + 1);
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const std::string& text : {std::string(bytes), header + std::string(bytes)}) {
        const std::optional<KeptExercise> kept = decodeKept(text);
        if (!kept) {
            continue;
        }
        const std::optional<KeptExercise> again = decodeKept(encodeKept(*kept));
        FUZZ_CHECK(again && *again == *kept, "%zu bytes do not write back as themselves", size);
        GaussModel model(1);
        if (model.resume(*kept)) {
            FUZZ_CHECK(model.path().size() == kept->tries.size(), "%zu bytes: %zu tries taken up",
                       size, model.path().size());
        }
    }
    return 0;
}
