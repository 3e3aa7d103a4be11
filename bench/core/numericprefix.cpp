/*
 * Reads a number in two stages: a small state machine sorts the characters that count into
 * integer, fraction and exponent digits, and these are put together again as one plain text for
 * std::from_chars, which ignores the locale. The sign is held apart and applied last. The digit
 * strings are still needed after parsing, because they decide between infinity and zero when the
 * parser reports the value out of range.
 */
#include "numericprefix.h"

#include <charconv>
#include <limits>
#include <string>

namespace {

// Skipped in every state, even between digits: "1 2" reads as 12. A carriage return is not skipped
// and ends the number.
bool isSkipped(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n';
}

// A plain range test, since QChar::isDigit also accepts digits of other scripts, which the casts
// to char would garble.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The decimal exponent of the number's leading digit (1.2e3 -> 3, 0.05 -> -2), used only to tell
// an overflow from an underflow when the parser finds the value out of range.
long long leadingMagnitude(const std::string &intDigits, const std::string &fracDigits, long long exponent)
{
    // "1200" with exponent 3 gives 4 - 0 - 1 + 3 = 6.
    const auto firstInt = intDigits.find_first_not_of('0');
    if (firstInt != std::string::npos)
        return static_cast<long long>(intDigits.size() - firstInt) - 1 + exponent;
    const auto firstFrac = fracDigits.find_first_not_of('0');
    if (firstFrac != std::string::npos)
        return -static_cast<long long>(firstFrac) - 1 + exponent;
    // Nothing but zeros: the lowest value falls on the zero side of the caller's test.
    return std::numeric_limits<long long>::min();
}

} // namespace

double readNumericPrefix(QStringView text)
{
    // Gather the characters that count, in order, until the number cannot go on.
    std::string intDigits;
    std::string fracDigits;
    std::string expDigits;
    bool negative = false;
    bool negativeExponent = false;

    enum class State { Start, Int, Frac, ExpStart, ExpSign, Exp } state = State::Start;
    bool done = false;
    for (QChar c : text) {
        if (done)
            break;
        if (isSkipped(c))
            continue;
        switch (state) {
        case State::Start:
            // A sign needs no digit after it, so "-.5" goes on through Int to Frac; a lone "-"
            // leaves both digit strings empty and reads as 0.
            if (c == u'+' || c == u'-') {
                negative = c == u'-';
                state = State::Int;
            } else if (isDigit(c)) {
                intDigits += char(c.unicode());
                state = State::Int;
            } else if (c == u'.') {
                state = State::Frac;
            } else {
                done = true;
            }
            break;
        case State::Int:
            if (isDigit(c))
                intDigits += char(c.unicode());
            else if (c == u'.')
                state = State::Frac;
            else if (c == u'e' || c == u'E' || c == u'd' || c == u'D')
                state = State::ExpStart;
            else
                done = true;
            break;
        case State::Frac:
            if (isDigit(c))
                fracDigits += char(c.unicode());
            else if (c == u'e' || c == u'E' || c == u'd' || c == u'D')
                state = State::ExpStart;
            else
                done = true;
            break;
        case State::ExpStart:
            if (c == u'+' || c == u'-') {
                negativeExponent = c == u'-';
                state = State::ExpSign;
            } else if (isDigit(c)) {
                expDigits += char(c.unicode());
                state = State::Exp;
            } else {
                // "1e" and "1ex" end here without exponent digits and read as 1.
                done = true;
            }
            break;
        case State::ExpSign:
        case State::Exp:
            if (isDigit(c)) {
                expDigits += char(c.unicode());
                state = State::Exp;
            } else {
                done = true;
            }
            break;
        }
    }

    if (intDigits.empty() && fracDigits.empty())
        return 0.0;

    // An exponent of absurd length saturates: the value is then an infinity or a zero anyway.
    long long exponent = 0;
    // Growth stops at ten digits at most, far below the limit of long long.
    for (char d : expDigits) {
        if (exponent < 1'000'000'000LL)
            exponent = exponent * 10 + (d - '0');
    }
    if (negativeExponent)
        exponent = -exponent;

    std::string normalized = (intDigits.empty() ? std::string("0") : intDigits);
    if (!fracDigits.empty())
        normalized += '.' + fracDigits;
    normalized += 'e' + std::to_string(exponent);

    double value = 0.0;
    const auto result = std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
    // from_chars leaves value untouched in this case, so it is set here.
    if (result.ec == std::errc::result_out_of_range) {
        value = leadingMagnitude(intDigits, fracDigits, exponent) > 0
                ? std::numeric_limits<double>::infinity()
                : 0.0;
    }
    return negative ? -value : value;
}
