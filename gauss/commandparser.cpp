/*
 * Turns what the learner types into exact rational numbers: a row command such as "Z2 - 3 Z1", a
 * single cell, or a grid of cells. Text is first cut into tokens that keep their byte positions. A
 * command then goes through a parser that adds up one coefficient per row, while a cell may hold
 * just one signed number or fraction. Both share the lexer and the fraction reader, so numbers are
 * written alike in both. Bad input comes back as an error code, joined by a worded message for
 * commands and grids.
 */
#include "commandparser.h"

#include "words.h"

#include <array>
#include <utility>

using words::Word;

namespace stufenwerk {

namespace {

enum class TokenType { Number, Row, Plus, Minus, Equals, Divide, Slash, Times, Swap };

// begin and end are byte offsets, end being one past the last byte. Spaces leave no token, so a
// gap between two tokens is their only trace.
struct Token {
    TokenType type = TokenType::Number;
    std::size_t begin = 0;
    std::size_t end = 0;
    Rational number;       // Number
    bool tooLarge = false; // Number or Row
    int row = 0;           // Row, counted from 1; 0 when out of any range
};

// A string rather than a char, because several signs take more than one byte in UTF-8.
struct Spelling {
    std::string_view text;
    TokenType type;
};

// Every way of writing an operator sign that the field takes.
constexpr std::array<Spelling, 12> kSpellings{{
    {"<->", TokenType::Swap},
    {"\u2194", TokenType::Swap},
    {"+", TokenType::Plus},
    {"-", TokenType::Minus},
    {"\u2212", TokenType::Minus},
    {"\u2013", TokenType::Minus},
    {"=", TokenType::Equals},
    {":", TokenType::Divide},
    {"/", TokenType::Slash},
    {"*", TokenType::Times},
    {"\u00B7", TokenType::Times},
    {"\u22C5", TokenType::Times},
}};

constexpr std::array<std::string_view, 3> kSpaces{" ", "\t", "\u00A0"};

// Rows beyond this are all "missing"; the cap keeps the count from overflowing.
constexpr int kRowCap = 1000;

// Unlike std::isdigit, this also takes the negative char values that UTF-8 bytes can have.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Capitals only; 0 means "no Roman digit" and ends a row number in lex.
int romanDigit(char c) {
    switch (c) {
    case 'I':
        return 1;
    case 'V':
        return 5;
    case 'X':
        return 10;
    default:
        return 0;
    }
}

struct Lexed {
    std::vector<Token> tokens;
    bool ok = true;
};

// Digits with an optional decimal comma or point, as an exact value.
void readNumber(std::string_view text, std::size_t& i, Token& token) {
    // value collects the digits as if there were no separator, and scale is the power of ten to
    // divide by: "3,25" gives 325 and 100.
    std::int64_t value = 0;
    std::int64_t scale = 1;
    bool fraction = false;
    const auto digit = [&](char c) {
        // Checked at each step, since a wrapped value would pass for a valid number. scale has its
        // own limit: a nineteenth decimal place would need 10^19, more than 64 signed bits hold,
        // so even a tiny number can be "too large".
        if (__builtin_mul_overflow(value, 10, &value) ||
            __builtin_add_overflow(value, c - '0', &value) ||
            (fraction && __builtin_mul_overflow(scale, 10, &scale))) {
            token.tooLarge = true;
        }
    };
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            // Digits after an overflow are still consumed, so that the token covers the whole
            // number.
            if (!token.tooLarge) {
                digit(c);
            }
        } else if ((c == ',' || c == '.') && !fraction && i + 1 < text.size() &&
                   isDigit(text[i + 1])) {
            // A separator counts once and only before a digit. In "1,2,3" the number ends after
            // "1,2", and ",3" becomes a token of its own.
            fraction = true;
        } else {
            break;
        }
    }
    if (!token.tooLarge) {
        const auto r = Rational::fraction(value, scale);
        token.tooLarge = !r.has_value();
        token.number = r.value_or(Rational());
    }
}

// Each round skips one space, appends one token or gives up. Grammar is left to the callers: "+ +
// Z1" is cut up without complaint.
Lexed lex(std::string_view text) {
    Lexed out;
    std::size_t i = 0;
    while (i < text.size()) {
        bool matched = false;
        for (const auto space : kSpaces) {
            if (text.substr(i).starts_with(space)) {
                i += space.size();
                matched = true;
                break;
            }
        }
        if (matched) {
            continue;
        }
        Token token;
        token.begin = i;
        const char c = text[i];
        if (isDigit(c) || ((c == ',' || c == '.') && i + 1 < text.size() && isDigit(text[i + 1]))) {
            token.type = TokenType::Number;
            readNumber(text, i, token);
        } else if (c == 'Z' || c == 'z') {
            token.type = TokenType::Row;
            ++i;
            // The number must follow the letter directly, so "Z 1" fails like a bare "Z".
            if (i == text.size() || !isDigit(text[i])) {
                out.ok = false;
                return out;
            }
            int row = 0;
            for (; i < text.size() && isDigit(text[i]); ++i) {
                row = std::min(kRowCap, row * 10 + (text[i] - '0'));
            }
            token.row = row;
        } else if (romanDigit(c) != 0) {
            token.type = TokenType::Row;
            int value = 0;
            int previous = kRowCap;
            for (; i < text.size() && romanDigit(text[i]) != 0; ++i) {
                const int d = romanDigit(text[i]);
                // A smaller digit before a larger one counts negatively (IV, IX).
                value += d > previous ? d - 2 * previous : d;
                value = std::min(value, kRowCap);
                previous = d;
            }
            token.row = value;
        } else {
            // The first match wins. No spelling is the beginning of another, so their order is
            // free; a new one that begins a longer one must come after it.
            for (const auto& spelling : kSpellings) {
                if (text.substr(i).starts_with(spelling.text)) {
                    token.type = spelling.type;
                    i += spelling.text.size();
                    matched = true;
                    break;
                }
            }
            if (!matched) {
                out.ok = false;
                return out;
            }
        }
        token.end = i;
        out.tokens.push_back(token);
    }
    return out;
}

// Keeps the spaces between the tokens, so messages show the learner's own spelling.
std::string quote(std::string_view text, const Token& first, const Token& last) {
    return std::string(text.substr(first.begin, last.end - first.begin));
}

// Reads "n" or "n/m" at tokens[pos]; reports the error of the number itself.
struct NumberRead {
    // Set exactly when error is None.
    std::optional<Rational> value;
    InputError error = InputError::None;
    std::size_t last = 0; // index of the last token used
};

// tokens[pos] must exist and be a number; neither is tested here. A slash is taken only with a
// number after it, so in "2/Z1" just the 2 is read and the caller meets the slash. last is set on
// errors too, which lets the caller quote the faulty part.
NumberRead readFraction(const std::vector<Token>& tokens, std::size_t pos) {
    NumberRead out;
    out.last = pos;
    const Token& first = tokens[pos];
    if (first.tooLarge) {
        out.error = InputError::TooLarge;
        return out;
    }
    if (pos + 2 < tokens.size() && tokens[pos + 1].type == TokenType::Slash &&
        tokens[pos + 2].type == TokenType::Number) {
        out.last = pos + 2;
        const Token& below = tokens[pos + 2];
        if (below.tooLarge) {
            out.error = InputError::TooLarge;
            return out;
        }
        // Tested before dividing, because a failed divide is reported as too large.
        if (below.number.isZero()) {
            out.error = InputError::DivisionByZero;
            return out;
        }
        out.value = divide(first.number, below.number);
        if (!out.value) {
            out.error = InputError::TooLarge;
        }
        return out;
    }
    out.value = first.number;
    return out;
}

// Good for one run: pos_, firstRow_ and sums_ are not reset. The text is only viewed and must
// outlive the parser, and rows must not exceed kMaxRows, the size of sums_.
class CommandParser {
  public:
    CommandParser(std::string_view text, int rows) : text_(text), rows_(rows) {}

    CommandReading run() {
        if (text_.find_first_not_of(" \t") == std::string_view::npos) {
            return fail(InputError::Empty, std::string(words::word(Word::CommandEmpty)));
        }
        Lexed lexed = lex(text_);
        if (!lexed.ok) {
            return unreadable();
        }
        tokens_ = std::move(lexed.tokens);
        // Must come before a row serves as an index: afterwards row - 1 lies in 0..rows_ - 1. A
        // missing row is thus also reported ahead of a grammar mistake.
        if (auto missing = firstMissingRow()) {
            return *missing;
        }
        // A swap must be the entire command; in a longer one the swap sign reaches expression,
        // which has no place for it.
        if (tokens_.size() == 3 && tokens_[0].type == TokenType::Row &&
            tokens_[1].type == TokenType::Swap && tokens_[2].type == TokenType::Row) {
            const auto op = RowOperation::swap(tokens_[0].row - 1, tokens_[2].row - 1);
            if (!isLegal(op, rows_)) {
                return fail(InputError::NotAllowed, words::fill(Word::NotAllowed, {op.text()}));
            }
            return CommandReading{op, InputError::None, {}};
        }
        int target = -1;
        if (tokens_.size() >= 2 && tokens_[0].type == TokenType::Row &&
            tokens_[1].type == TokenType::Equals) {
            target = tokens_[0].row - 1;
            pos_ = 2;
        }
        if (auto bad = expression()) {
            return *bad;
        }
        // Without "=" the row named first is the target: "Z2 - 3 Z1" changes row 2, with
        // coefficient -3 for row 1 and 1 for row 2. firstRow_ is set by now, since a term without
        // a row is an error.
        if (target < 0) {
            target = firstRow_;
        }
        RowOperation op;
        op.target = target;
        op.coefficients = sums_;
        if (!isLegal(op, rows_)) {
            return fail(InputError::NotAllowed, words::fill(Word::NotAllowed, {op.text()}));
        }
        return CommandReading{op, InputError::None, {}};
    }

  private:
    CommandReading fail(InputError error, std::string message) const {
        return CommandReading{std::nullopt, error, std::move(message)};
    }
    CommandReading unreadable() const {
        return fail(InputError::Unreadable, words::fill(Word::CommandUnreadable, {text_}));
    }

    std::optional<CommandReading> firstMissingRow() const {
        for (const Token& t : tokens_) {
            if (t.type == TokenType::Row && (t.row < 1 || t.row > rows_)) {
                return fail(
                    InputError::RowMissing,
                    words::fill(Word::RowMissing, {quote(text_, t, t), std::to_string(rows_)}));
            }
        }
        return std::nullopt;
    }

    bool at(TokenType type) const { return pos_ < tokens_.size() && tokens_[pos_].type == type; }

    // from and to are token indexes, both included in the quoted span.
    std::optional<CommandReading> numberError(InputError error, std::size_t from,
                                              std::size_t to) const {
        const std::string span = quote(text_, tokens_[from], tokens_[to]);
        switch (error) {
        case InputError::DivisionByZero:
            return fail(error, words::fill(Word::DivisionByZero, {span}));
        case InputError::TooLarge:
            return fail(error, words::fill(Word::NumberTooLarge, {span}));
        default:
            return unreadable();
        }
    }

    // A number at pos_, moved past; a number straight after it is a mixed number.
    std::optional<CommandReading> number(Rational& value) {
        const std::size_t from = pos_;
        const NumberRead read = readFraction(tokens_, pos_);
        // Moves on even after a faulty number, since the mixed-number test comes first and looks
        // at the token behind it.
        pos_ = read.last + 1;
        // Only a space between two numbers makes a mixed number; "1,2,3" is just unreadable.
        if (at(TokenType::Number) && tokens_[pos_].begin > tokens_[pos_ - 1].end) {
            // Takes in a fraction that follows, so "1 1/2 Z1" is reported as "1 1/2".
            std::size_t to = pos_;
            if (to + 2 < tokens_.size() && tokens_[to + 1].type == TokenType::Slash) {
                to += 2;
            }
            return fail(InputError::MixedNumber,
                        words::fill(Word::MixedNumber, {quote(text_, tokens_[from], tokens_[to])}));
        }
        if (!read.value) {
            return numberError(read.error, from, read.last);
        }
        value = *read.value;
        return std::nullopt;
    }

    // The first term may have a sign, later ones need one. The loop runs at least once, so the
    // empty right side of "Z1 =" reaches termInto and comes out unreadable.
    std::optional<CommandReading> expression() {
        bool first = true;
        while (pos_ < tokens_.size() || first) {
            Rational sign = whole(1);
            if (at(TokenType::Plus) || at(TokenType::Minus)) {
                sign = at(TokenType::Minus) ? whole(-1) : whole(1);
                ++pos_;
            } else if (!first) {
                return unreadable();
            }
            first = false;
            if (auto bad = termInto(sign)) {
                return bad;
            }
        }
        return std::nullopt;
    }

    // Adds one term to the sum of its row. A factor may stand before the row, after it, or both:
    // "2 Z1 : 4" gives 1/2. Only one may follow the row; expression refuses a second.
    std::optional<CommandReading> termInto(Rational coefficient) {
        const std::size_t from = pos_;
        if (at(TokenType::Number)) {
            Rational factor;
            if (auto bad = number(factor)) {
                return bad;
            }
            // The coefficient is still 1 or -1 here, so the product only sets the sign and is used
            // without an overflow test.
            coefficient = *multiply(coefficient, factor);
            if (at(TokenType::Times)) {
                ++pos_;
            }
        }
        if (!at(TokenType::Row)) {
            return unreadable();
        }
        const int row = tokens_[pos_].row - 1;
        ++pos_;
        if (at(TokenType::Divide) || at(TokenType::Slash) || at(TokenType::Times)) {
            const bool divides = !at(TokenType::Times);
            ++pos_;
            const std::size_t numberFrom = pos_;
            const bool negative = at(TokenType::Minus);
            if (negative || at(TokenType::Plus)) {
                ++pos_;
            }
            if (!at(TokenType::Number)) {
                return unreadable();
            }
            Rational factor;
            // Reads a whole fraction, so "Z1 : 2/3" divides by 2/3 and gives 3/2.
            if (auto bad = number(factor)) {
                return bad;
            }
            factor = negative ? -factor : factor;
            if (divides && factor.isZero()) {
                return numberError(InputError::DivisionByZero, from, pos_ - 1);
            }
            const auto scaled =
                divides ? divide(coefficient, factor) : multiply(coefficient, factor);
            if (!scaled) {
                return numberError(InputError::TooLarge, numberFrom, pos_ - 1);
            }
            coefficient = *scaled;
        }
        if (firstRow_ < 0) {
            firstRow_ = row;
        }
        // A row may occur in several terms: "Z1 + Z2 + Z1" leaves 2 for row 1. The sum can
        // overflow even when each part fits.
        const auto sum = add(sums_[static_cast<std::size_t>(row)], coefficient);
        if (!sum) {
            return numberError(InputError::TooLarge, from, pos_ - 1);
        }
        sums_[static_cast<std::size_t>(row)] = *sum;
        return std::nullopt;
    }

    std::string_view text_;
    int rows_;
    std::vector<Token> tokens_;
    std::size_t pos_ = 0;
    int firstRow_ = -1;
    std::array<Rational, kMaxRows> sums_{};
};

} // namespace

// Takes an optional sign, then one number or fraction that must use up the tokens. A sign below
// the line, as in "1/-2", is unreadable.
CellReading parseCell(std::string_view text) {
    Lexed lexed = lex(text);
    if (!lexed.ok) {
        return {std::nullopt, InputError::Unreadable};
    }
    const auto& tokens = lexed.tokens;
    if (tokens.empty()) {
        return {std::nullopt, InputError::Empty};
    }
    std::size_t pos = 0;
    Rational sign = whole(1);
    if (tokens[0].type == TokenType::Plus || tokens[0].type == TokenType::Minus) {
        sign = tokens[0].type == TokenType::Minus ? whole(-1) : whole(1);
        ++pos;
    }
    if (pos == tokens.size() || tokens[pos].type != TokenType::Number) {
        return {std::nullopt, InputError::Unreadable};
    }
    const NumberRead read = readFraction(tokens, pos);
    // Leftover tokens are judged before the number's own error: "1/0 5" is reported as a mixed
    // number, not as a division by zero.
    if (read.last + 1 < tokens.size()) {
        const Token& next = tokens[read.last + 1];
        const bool mixed = next.type == TokenType::Number && next.begin > tokens[read.last].end;
        return {std::nullopt, mixed ? InputError::MixedNumber : InputError::Unreadable};
    }
    if (!read.value) {
        return {std::nullopt, read.error};
    }
    return {*multiply(sign, *read.value), InputError::None};
}

CommandReading parseCommand(std::string_view text, int rows) {
    return CommandParser(text, rows).run();
}

// Goes row by row and stops at the first cell that cannot be read, leaving the matrix unset. With
// 4 columns, the cell at r = 1, c = 2 is cells[6].
MatrixReading readMatrix(int rows, int columns, const std::vector<std::string>& cells) {
    MatrixReading out;
    Matrix m(rows, columns);
    for (int r = 0; r < m.rows(); ++r) {
        for (int c = 0; c < m.columns(); ++c) {
            const auto k = static_cast<std::size_t>(r * m.columns() + c);
            // A list that is too short reads as empty cells, which are errors; surplus texts are
            // ignored.
            const std::string_view text = k < cells.size() ? std::string_view(cells[k]) : "";
            const CellReading cell = parseCell(text);
            if (cell.value) {
                m.at(r, c) = *cell.value;
                continue;
            }
            // The result counts row and column from 0, the message from 1.
            out.error = cell.error;
            out.row = r;
            out.column = c;
            const std::string row = std::to_string(r + 1);
            const std::string column = std::to_string(c + 1);
            switch (cell.error) {
            case InputError::Empty:
                out.message = words::fill(Word::CellEmpty, {row, column});
                break;
            case InputError::DivisionByZero:
                out.message = words::fill(Word::DivisionByZero, {text});
                break;
            case InputError::MixedNumber:
                out.message = words::fill(Word::MixedNumber, {text});
                break;
            case InputError::TooLarge:
                out.message = words::fill(Word::NumberTooLarge, {text});
                break;
            default:
                out.message = words::fill(Word::CellUnreadable, {row, column, text});
                break;
            }
            return out;
        }
    }
    out.matrix = m;
    return out;
}

} // namespace stufenwerk
