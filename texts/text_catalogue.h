// Constant lookups behind the exports of textwerk; no state, no allocation.
#pragma once

#include <string_view>

namespace textwerk {

std::string_view pageText(int page, int line);
std::string_view reasonText(int code);
std::string_view verdictText(bool right);
int buttonY(int index);

} // namespace textwerk
