/*
 * Carries two readings, the server's and the login's, forward by pairing each with the real time
 * at which it was taken. Both live in one service; until one is set its zeros make its clock show
 * the bare real time.
 */
#include "cash/util/ServerTimeTool.h"

#include <cmath>

#include "engine/core/Services.h"
#include "engine/core/Time.h"

namespace ServerTimeTool {
namespace {

struct Reading {
    double Seconds = 0;
    double TakenAt = 0;

    double Age() const { return Time::Real() - TakenAt; }
};

struct Readings {
    Reading Server;
    Reading Login;
};

Reading& Server() { return Services::Get<Readings>().Server; }
Reading& Login() { return Services::Get<Readings>().Login; }

}  // namespace

void Set(double stss) {
    // A repeated reading must not renew TakenAt: if 100 came again 5 seconds later, the clock
    // would fall from 105 back to 100.
    if (stss > 0 && stss != Server().Seconds) Server() = {stss, Time::Real()};
}

double realDeltaTimeSinceStartup() { return Server().Age(); }
double ServerTimeSpanSeconds() { return Server().Seconds + Server().Age(); }
int64_t ServerTimeSpanSecondsInt32() { return std::llrint(ServerTimeSpanSeconds()); }

void SetLogin(double seconds) { Login() = {seconds, Time::Real()}; }
double realDeltaLoginTimeSinceStartup() { return Login().Age(); }
double ServerLoginTimeSpanSeconds() { return Login().Seconds + Login().Age(); }

DateTime TimeSpanToDateTime(int64_t seconds) {
    return DateTime::UnixEpoch().AddSeconds(static_cast<double>(seconds)).ToLocalTime();
}

DateTime ServerTimeToLocalDateTime() { return DateTime::UnixEpoch().AddSeconds(ServerTimeSpanSeconds()); }

}  // namespace ServerTimeTool
