/*
 * Draws come from a 64-bit counter that advances by a fixed step and is scrambled by mix();
 * reseeding replaces the counter with the scrambled bits of the clock's reading, so equal readings
 * give equal sequences.
 */
#include "randomsource.h"

#include <QTime>

#include <cstring>

namespace {

constexpr quint64 startState = 0x5DEECE66DULL;

// splitmix64: small, fast and well mixed; every seed gives a full-period sequence.
quint64 mix(quint64 z)
{
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

} // namespace

double secondsSinceMidnight()
{
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

TimeSeededRandom::TimeSeededRandom(Clock c)
    : clock(std::move(c)), state(startState)
{
}

double TimeSeededRandom::next()
{
    state += 0x9E3779B97F4A7C15ULL;
    const quint64 bits = mix(state) >> 40; // 24 bits
    // At most 16777215 / 16777216, so 1 is never reached.
    return static_cast<double>(bits) / 16777216.0;
}

void TimeSeededRandom::reseed()
{
    const double seconds = clock();
    quint64 bits = 0;
    static_assert(sizeof bits == sizeof seconds);
    std::memcpy(&bits, &seconds, sizeof bits);
    state = mix(bits ^ startState);
}
