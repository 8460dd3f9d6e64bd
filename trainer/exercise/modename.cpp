#include "exercise/modename.h"

#include "exercise/codes.h"
#include "exercise/textlines.h"
#include "gausspage/gausspagetexts.h"
#include "textwerk.h"

std::string modeName(Page page) {
    if (page == Page::Gauss) {
        return std::string(gausspage::texts::kModeName);
    }
    return Text(kModeNamesSection, modeNameLine(page));
}
