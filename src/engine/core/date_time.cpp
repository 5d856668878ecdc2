/*
 * Stores a date as one count of milliseconds from the start of year 1. The constructor clamps the
 * parts and adds them up; the getters cut them out again with the standard calendar, division and
 * remainder. This relies on the count never being negative, which construction and addition both
 * ensure.
 */
#include "engine/core/date_time.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace Kestrune {
namespace {

namespace chrono = std::chrono;

constexpr std::int64_t kSecond = 1000, kMinute = 60 * kSecond, kHour = 60 * kMinute, kDay = 24 * kHour;
constexpr chrono::sys_days kFirstDay{chrono::year(1) / 1 / 1};
// The last millisecond before the year 10000.
constexpr std::int64_t kLatest = (chrono::sys_days(chrono::year(10000) / 1 / 1) - kFirstDay).count() * kDay - 1;

chrono::year_month_day Calendar(std::int64_t milliseconds) {
    return kFirstDay + chrono::days(milliseconds / kDay);
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    // Year and month must be clamped first, since they decide the length of the month: 31 February
    // 2023 becomes the 28th.
    day = std::clamp(day, 1, DaysInMonth(year, month));
    _milliseconds = (chrono::sys_days(chrono::year(year) / month / day) - kFirstDay).count() * kDay +
                    std::clamp(hour, 0, 23) * kHour + std::clamp(minute, 0, 59) * kMinute +
                    std::clamp(second, 0, 59) * kSecond;
}

int DateTime::DaysInMonth(int year, int month) {
    return int(unsigned((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::year() const {
    return int(Calendar(_milliseconds).year());
}
int DateTime::month() const {
    return int(unsigned(Calendar(_milliseconds).month()));
}
int DateTime::day() const {
    return int(unsigned(Calendar(_milliseconds).day()));
}
int DateTime::hour() const {
    // The remainder drops whole days and the division drops what is below an hour: 93784000 is one
    // day and 02:03:04, leaving 7384000, hence 2.
    return int(_milliseconds % kDay / kHour);
}
int DateTime::minute() const {
    return int(_milliseconds % kHour / kMinute);
}
int DateTime::second() const {
    return int(_milliseconds % kMinute / kSecond);
}

DateTime DateTime::date() const {
    DateTime midnight;
    midnight._milliseconds = _milliseconds - _milliseconds % kDay;
    return midnight;
}

DateTime DateTime::AddSeconds(double seconds) const {
    DateTime sum;
    // Clamping happens before rounding, so a huge span cannot overflow the integer. Counts up to
    // the latest date are small enough for a double to hold exactly.
    sum._milliseconds = std::llround(std::clamp(double(_milliseconds) + seconds * kSecond, 0.0, double(kLatest)));
    return sum;
}

}  // namespace Kestrune
