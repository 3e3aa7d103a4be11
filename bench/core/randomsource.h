#pragma once

#include <QtGlobal>

#include <functional>

// The run's one pseudo-random generator. Draws are uniform over [0, 1) and are multiples of
// 2^-24 (single precision). It starts from a fixed state, so the draws before the first reseed
// are the same in every run; reseed() starts it afresh from the time of day.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    virtual void reseed() = 0;
};

// Seconds since midnight, local time, with their fraction.
double secondsSinceMidnight();

class TimeSeededRandom : public RandomSource
{
public:
    using Clock = std::function<double()>;
    explicit TimeSeededRandom(Clock clock = secondsSinceMidnight);

    double next() override;
    void reseed() override;

private:
    Clock clock;
    quint64 state;
};
