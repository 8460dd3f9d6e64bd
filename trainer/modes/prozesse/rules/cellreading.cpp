/*
 * Turns the text of one answer cell into an exact fraction with its count of decimal places, or
 * into a refusal with its reason. lex cuts the text into tokens and drops the spaces; readCell
 * then walks the tokens once, left to right: an optional sign, a number, an optional slash with a
 * whole number, an optional percent sign, and nothing after. Numbers are read as 64-bit integers,
 * so 0,1 is exactly 1/10, and what does not fit is refused as too large.
 */
#include "cellreading.h"

#include "numbertext.h"
#include "words.h"

#include <cstdint>
#include <vector>

namespace prozesse {

using stufenwerk::Rational;

namespace {

enum class TokenType { Sign, Number, Slash, Percent };

// digits points into the learner's text, so a token must not outlive it. For 0,25 it covers all
// four characters, with places 2; digitValue passes over the separator.
struct Token {
    TokenType type = TokenType::Number;
    bool negative = false;   // a sign
    std::string_view digits; // a number, without its separator
    int places = 0;          // digits after the separator
    bool separator = false;  // a number with "," or "."
    bool point = false;      // that separator a "."
    bool wholeZero = true;   // nothing but zeros before it
};

// Spaces a learner's keyboard or a paste may bring: the plain one, the tab, the no-break and
// the narrow and thin spaces.
constexpr std::string_view kSpaces[] = {" ", "\t", "\u00A0", "\u202F", "\u2009"};
// The minus as typed, as the board writes it and as a word processor's dash.
constexpr std::string_view kMinuses[] = {"-", "\u2212", "\u2013"};

// at must not lie beyond the text's end, or substr throws. Near the end the piece is shorter than
// the word and simply differs.
bool startsWith(std::string_view text, std::size_t at, std::string_view word) {
    return text.substr(at, word.size()) == word;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

struct Lexed {
    std::vector<Token> tokens;
    bool ok = true;
};

// Each round moves i on by a whole space, sign or number, or returns, so the loop ends. Spaces
// leave no token but still part numbers: 1 1/2 becomes 1, 1, slash, 2 and not 11/2. After a
// failure the tokens are incomplete.
Lexed lex(std::string_view text) {
    Lexed out;
    std::size_t i = 0;
    while (i < text.size()) {
        bool matched = false;
        for (const std::string_view s : kSpaces) {
            if (startsWith(text, i, s)) {
                i += s.size();
                matched = true;
                break;
            }
        }
        if (matched) {
            continue;
        }
        Token token;
        for (const std::string_view m : kMinuses) {
            if (startsWith(text, i, m)) {
                token.type = TokenType::Sign;
                token.negative = true;
                i += m.size();
                matched = true;
                break;
            }
        }
        if (!matched) {
            const char c = text[i];
            if (c == '+') {
                token.type = TokenType::Sign;
                ++i;
            } else if (c == '/') {
                token.type = TokenType::Slash;
                ++i;
            } else if (c == '%') {
                token.type = TokenType::Percent;
                ++i;
            } else if (isDigit(c)) {
                const std::size_t begin = i;
                while (i < text.size() && isDigit(text[i])) {
                    ++i;
                }
                std::size_t end = i;
                // A separator counts only between digits. A comma at the very start or end of a
                // number is left for the loop, where no token fits it and the text fails.
                if (i + 1 < text.size() && (text[i] == ',' || text[i] == '.') &&
                    isDigit(text[i + 1])) {
                    token.separator = true;
                    token.point = text[i] == '.';
                    token.wholeZero = text.substr(begin, i - begin).find_first_not_of('0') ==
                                      std::string_view::npos;
                    ++i;
                    const std::size_t fraction = i;
                    while (i < text.size() && isDigit(text[i])) {
                        ++i;
                    }
                    token.places = static_cast<int>(i - fraction);
                    end = i;
                }
                token.type = TokenType::Number;
                token.digits = text.substr(begin, end - begin);
            } else {
                out.ok = false;
                return out;
            }
        }
        out.tokens.push_back(token);
    }
    return out;
}

// The digits of a number, its separator skipped, as an integer; empty when too large.
std::optional<std::int64_t> digitValue(std::string_view digits) {
    std::int64_t value = 0;
    for (const char c : digits) {
        if (!isDigit(c)) {
            continue;
        }
        // Checked at each digit, since a wrapped value would pass for a real one. 0,25 gives 0, 2,
        // 25.
        if (__builtin_mul_overflow(value, std::int64_t{10}, &value) ||
            __builtin_add_overflow(value, std::int64_t{c - '0'}, &value)) {
            return std::nullopt;
        }
    }
    return value;
}

CellReading refused(CellError error, std::string_view text) {
    CellReading out;
    out.error = error;
    switch (error) {
    case CellError::Empty:
        out.reason = std::string(words::word(words::Word::ProzesseCellEmpty));
        break;
    case CellError::DivisionByZero:
        out.reason = words::fill(words::Word::DivisionByZero, {text});
        break;
    case CellError::MixedNumber:
        out.reason = words::fill(words::Word::MixedNumber, {text});
        break;
    case CellError::TooLarge:
        out.reason = words::fill(words::Word::NumberTooLarge, {text});
        break;
    case CellError::ThousandsPoint:
        out.reason = words::fill(words::Word::ProzesseThousandsPoint, {text});
        break;
    case CellError::Unreadable:
    case CellError::None:
        out.reason = words::fill(words::Word::ProzesseCellUnreadable, {text});
        break;
    }
    return out;
}

} // namespace

CellReading readCell(std::string_view text) {
    const Lexed lexed = lex(text);
    if (!lexed.ok) {
        return refused(CellError::Unreadable, text);
    }
    const std::vector<Token>& t = lexed.tokens;
    if (t.empty()) {
        return refused(CellError::Empty, text);
    }
    std::size_t pos = 0;
    bool negative = false;
    // One sign at most: in --1 the second is not a number and the cell is unreadable.
    if (t[pos].type == TokenType::Sign) {
        negative = t[pos].negative;
        ++pos;
    }
    if (pos == t.size() || t[pos].type != TokenType::Number) {
        return refused(CellError::Unreadable, text);
    }
    const Token& first = t[pos++];
    // 1.250 could mean 1250 or 1,25, so it is sent back rather than guessed. 0.125, 1.25 and 1,250
    // with a comma get past this test.
    if (first.point && first.places == 3 && !first.wholeZero) {
        return refused(CellError::ThousandsPoint, text);
    }
    // "1 1/2": a whole number, a space, a fraction.
    if (pos + 1 < t.size() && t[pos].type == TokenType::Number &&
        t[pos + 1].type == TokenType::Slash) {
        return refused(CellError::MixedNumber, text);
    }
    const auto top = digitValue(first.digits);
    const auto scale = powerOfTen(first.places);
    if (!top || !scale) {
        return refused(CellError::TooLarge, text);
    }
    std::int64_t numerator = *top;
    std::int64_t denominator = *scale;
    std::optional<int> places = first.places;
    if (pos < t.size() && t[pos].type == TokenType::Slash) {
        ++pos;
        // Both sides of the slash must be whole: 1,5/2 is refused. The first number therefore has
        // no decimal scale that replacing the denominator below could lose.
        if (pos == t.size() || t[pos].type != TokenType::Number || first.separator ||
            t[pos].separator) {
            return refused(CellError::Unreadable, text);
        }
        const auto bottom = digitValue(t[pos++].digits);
        if (!bottom) {
            return refused(CellError::TooLarge, text);
        }
        if (*bottom == 0) {
            return refused(CellError::DivisionByZero, text);
        }
        denominator = *bottom;
        // A fraction has no decimal places to count, which an empty value keeps apart from 0
        // places.
        places.reset();
    }
    if (pos < t.size() && t[pos].type == TokenType::Percent) {
        ++pos;
        // 12,5% goes from 125/10 to 125/1000, and its places from 1 to 3, as in 0,125.
        if (__builtin_mul_overflow(denominator, std::int64_t{100}, &denominator)) {
            return refused(CellError::TooLarge, text);
        }
        if (places) {
            *places += 2;
        }
    }
    // What is left over, as in 1 2 or 5%%, makes the whole cell unreadable.
    if (pos != t.size()) {
        return refused(CellError::Unreadable, text);
    }
    // The sign comes in last. The numerator is never negative before, so negating it cannot
    // overflow.
    const auto value = Rational::fraction(negative ? -numerator : numerator, denominator);
    if (!value) {
        return refused(CellError::TooLarge, text);
    }
    CellReading out;
    out.value = *value;
    out.decimalPlaces = places;
    return out;
}

} // namespace prozesse
