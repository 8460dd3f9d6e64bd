/*
 * Each export forwards to a lookup in namespace textwerk; the text functions copy the view into a
 * string the caller owns.
 */
#include "textwerk.h"

#include "text_catalogue.h"

std::string Text(int page, int line) {
    return std::string(textwerk::pageText(page, line));
}

std::string Text_berechnen(int /*unused*/, bool right) {
    return std::string(textwerk::verdictText(right));
}

std::string Text_nicht(int code) {
    return std::string(textwerk::reasonText(code));
}

int yButton_Position(int index) {
    return textwerk::buttonY(index);
}
