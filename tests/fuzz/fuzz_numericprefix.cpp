// Feeds arbitrary text to the numeric-prefix reading: it must never crash, and it must agree
// with a second reading written plainly here: a regular expression for the grammar and the C
// library's own conversion for the value.
#include "numericprefix.h"

#include <QString>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <regex>
#include <string>

namespace {

double plainReading(const QString &text)
{
    std::string compact;
    for (QChar c : text) {
        if (c == u' ' || c == u'\t' || c == u'\n')
            continue;
        // Anything outside ASCII cannot belong to a number; a marker keeps its place.
        compact += c.unicode() < 128 ? char(c.unicode()) : '\x01';
    }
    static const std::regex number(R"(^[+-]?(\d+\.?\d*|\.\d+)([eEdD][+-]?\d+)?)");
    std::smatch match;
    if (!std::regex_search(compact, match, number))
        return 0.0;
    std::string prefix = match.str(0);
    for (char &ch : prefix) {
        if (ch == 'd' || ch == 'D')
            ch = 'e';
    }
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(prefix.c_str(), nullptr, cLocale);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const double ours = readNumericPrefix(text);
    const double plain = plainReading(text);
    if (!(ours == plain || (std::isnan(ours) && std::isnan(plain)))) {
        std::fprintf(stderr, "disagree on \"%s\": %.17g vs %.17g\n", text.toUtf8().constData(),
                     ours, plain);
        std::abort();
    }
    return 0;
}
