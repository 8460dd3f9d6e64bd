#include "textwerk.h"

#include "text_catalogue.h"

std::string Text(int page, int line) {
    return std::string(textwerk::Page_Text(page, line));
}

std::string Text_berechnen(int /*unused*/, bool right) {
    return std::string(textwerk::Verdict_Text(right));
}

std::string Text_nicht(int code) {
    return std::string(textwerk::Reason_Text(code));
}

int yButton_Position(int index) {
    return textwerk::Button_Y(index);
}
