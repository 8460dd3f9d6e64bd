/*
 * Looks up the page's mode in the registry for its name.
 */
#include "exercise/modename.h"

#include "modes/registry.h"

std::string modeName(Page page) {
    return modes::of(page).name();
}
