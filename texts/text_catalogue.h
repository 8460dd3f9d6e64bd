// Constant lookups behind the exports of textwerk; no state, no allocation.
#pragma once

#include <string_view>

namespace textwerk {

std::string_view Page_Text(int page, int line);
std::string_view Reason_Text(int code);
std::string_view Verdict_Text(bool right);
int Button_Y(int index);

} // namespace textwerk
