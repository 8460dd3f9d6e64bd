/*
 * Looks up a mode's name by its page: the Gauss page in the word table, others in a text section.
 */
#include "exercise/modename.h"

#include "exercise/codes.h"
#include "exercise/textlines.h"
#include "textwerk.h"
#include "words.h"

using words::Word;

std::string modeName(Page page) {
    if (page == Page::Gauss) {
        return std::string(words::word(Word::GaussModeName));
    }
    return Text(kModeNamesSection, modeNameLine(page));
}
