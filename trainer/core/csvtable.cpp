/*
 * Builds the whole table as one string in memory and opens no file. For each answer csvTable lays
 * out eight bare strings in column order, and csvField is the one place where quoting happens, so
 * the time and number helpers return their text unquoted.
 */
#include "core/csvtable.h"

#include "exercise/modename.h"
#include "words.h"

#include <chrono>
#include <cmath>
#include <cstdio>

using words::Word;

namespace progress {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kLineEnd = "\r\n";
constexpr char kSeparator = ';';
constexpr int kTenths = 10;

// "12,5": one decimal with the comma a German spreadsheet reads as a number.
std::string secondsText(double seconds) {
    // Rounding to whole tenths before splitting lets the carry reach the seconds: 12.96 becomes
    // 130 tenths and so "13,0". Rounding the decimal part by itself could give a tenth of 10.
    const long long tenths = std::llround(seconds * kTenths);
    return std::to_string(tenths / kTenths) + "," + std::to_string(std::llabs(tenths % kTenths));
}

} // namespace

std::string csvField(std::string_view text) {
    if (text.find_first_of(";\"\r\n") == std::string_view::npos) {
        return std::string(text);
    }
    std::string quoted = "\"";
    for (const char c : text) {
        // The character is copied first and a quote then repeated, so a"b comes out as "a""b".
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + "\"";
}

std::string utcTimeText(std::int64_t timeUtc) {
    using namespace std::chrono;
    const sys_seconds at{seconds{timeUtc}};
    // floor goes to the earlier midnight even before 1970, which keeps the clock part from turning
    // negative: -1 gives 1969-12-31T23:59:59Z.
    const sys_days day = floor<days>(at);
    const year_month_day date{day};
    const hh_mm_ss clock{at - day};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02lld:%02lld:%02lldZ",
                  static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                  static_cast<unsigned>(date.day()), static_cast<long long>(clock.hours().count()),
                  static_cast<long long>(clock.minutes().count()),
                  static_cast<long long>(clock.seconds().count()));
    return text;
}

std::string csvTable(const std::vector<RecordedAnswer>& answers) {
    std::string out(kByteOrderMark);
    // The header goes in as it stands, not through csvField, which would quote the separators in
    // it. Its columns have to match the order of the fields array below. With no answers the table
    // ends after this line.
    out += words::word(Word::CsvHeader);
    out += kLineEnd;
    for (const RecordedAnswer& a : answers) {
        const std::string fields[] = {
            utcTimeText(a.timeUtc),
            modeName(a.page),
            a.skill,
            a.exercise,
            a.answer,
            std::string(a.right ? words::word(Word::RightWord) : words::word(Word::WrongWord)),
            secondsText(a.seconds),
            std::string(a.solutionOpened ? words::word(Word::YesWord) : words::word(Word::NoWord)),
        };
        bool first = true;
        for (const std::string& field : fields) {
            if (!first) {
                out += kSeparator;
            }
            first = false;
            out += csvField(field);
        }
        out += kLineEnd;
    }
    return out;
}

} // namespace progress
