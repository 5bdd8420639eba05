#pragma once

#include "cash/util/RandomCenter.h"
#include "engine/core/Time.h"

// Timers that are polled, in game time.

/// Due one interval after it was last found due.
class IntervalTime {
public:
    explicit IntervalTime(float interval) : IntervalTime(interval, interval) {}
    IntervalTime(float start_interval, float interval) : _interval(interval), nextTime(Time::Now() + start_interval) {}

    bool IsNextTime() {
        if (Time::Now() <= nextTime) return false;
        nextTime = Time::Now() + _interval;
        return true;
    }
    void ForceNextTime() { nextTime = 0; }

private:
    float _interval;
    double nextTime;
};

/// Due on a fixed beat, so that late polls don't make it drift.
class HighIntervalTime {
public:
    explicit HighIntervalTime(float interval) : _interval(interval) {}

    bool IsNextTime() {
        if (Time::Now() < nextTime) return false;
        nextTime += _interval;
        return true;
    }

private:
    float _interval;
    double nextTime = 0;
};

/// Due after waits drawn from a range.
class IntervalRandomTime {
public:
    IntervalRandomTime(float shortest, float longest) : _shortest(shortest), _longest(longest) {}

    void RandomNextTime() { nextTime = Time::Now() + RandomCenter::Instance().GetFloatRange(_shortest, _longest); }
    bool IsNextTime() const { return nextTime < Time::Now(); }
    bool IsAutoNextTime() {
        if (!IsNextTime()) return false;
        RandomNextTime();
        return true;
    }

private:
    float _shortest;
    float _longest;
    double nextTime = 0;
};
