#pragma once

// What a screen reader reads out when the page or the result form changes, from the texts that
// the window shows. Plain functions, so that the wording is checked without a window.

#include <string>
#include <string_view>
#include <vector>

namespace spokenpage {

// The page's title, then its instruction: "Determinanten. Berechne bitte ...".
std::string pageInWords(std::string_view title, std::string_view instruction);

// The chosen item of the result-form box with the box's name: "Form der Ergebnismatrix:
// 2x3-Matrix".
std::string formInWords(std::string_view item);

// Pieces read out in one go, each ending a sentence; empty pieces are left out.
std::string joined(const std::vector<std::string>& pieces);

} // namespace spokenpage
