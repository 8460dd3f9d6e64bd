#include "modes/registry.h"

#include <cstdlib>

namespace modes {

const Mode& of(Page page) {
    const Mode* mode = find(page);
    if (mode == nullptr) {
        std::abort(); // a caller's fault: only exercise pages have a mode
    }
    return *mode;
}

} // namespace modes
