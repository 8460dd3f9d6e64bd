/*
 * Joins window texts into sentences for a screen reader, adding end punctuation only where a text
 * has none.
 */
#include "core/spokenpage.h"

#include "core/fieldnames.h"

namespace spokenpage {

namespace {

bool endsSentence(std::string_view text) {
    // A colon counts as an end as well, so no full stop follows it.
    return !text.empty() && std::string_view(".!?:").find(text.back()) != std::string_view::npos;
}

} // namespace

std::string pageInWords(std::string_view title, std::string_view instruction) {
    return joined({std::string(title), std::string(instruction)});
}

std::string formInWords(std::string_view item) {
    return std::string(fieldnames::kFormBox) + ": " + std::string(item);
}

std::string joined(const std::vector<std::string>& pieces) {
    std::string words;
    for (const std::string& piece : pieces) {
        if (piece.empty()) {
            continue;
        }
        if (!words.empty()) {
            // Looks at the end of the text so far: "Produkt" and "Berechne!" become "Produkt.
            // Berechne!".
            words += endsSentence(words) ? " " : ". ";
        }
        words += piece;
    }
    if (!words.empty() && !endsSentence(words)) {
        words += '.';
    }
    return words;
}

} // namespace spokenpage
