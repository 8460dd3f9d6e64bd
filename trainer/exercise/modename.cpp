#include "exercise/modename.h"

#include "exercise/exercise.h"
#include "exercise/textlines.h"
#include "gausspage/gausspagetexts.h"
#include "textwerk.h"

std::string modeName(int page) {
    if (page == kPageGauss) {
        return std::string(gausspage::texts::kModeName);
    }
    return Text(kModeNamesSection, page);
}
