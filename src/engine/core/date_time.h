#pragma once

#include <compare>
#include <cstdint>

namespace Kestrune {

/// The time between two dates; negative when the first is the earlier.
struct TimeSpan {
    std::int64_t milliseconds = 0;

    double totalSeconds() const { return double(milliseconds) / 1000; }
    double totalMinutes() const { return totalSeconds() / 60; }
    double totalHours() const { return totalMinutes() / 60; }
    double totalDays() const { return totalHours() / 24; }
    auto operator<=>(const TimeSpan&) const = default;
};

/// A calendar date and time of day without a time zone, in the years 1 to 9999. It starts as the earliest date.
class DateTime {
public:
    DateTime() = default;
    /// Each part is clamped into its range. Months count from 1.
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static int DaysInMonth(int year, int month);

    int year() const;
    int month() const;
    int day() const;
    int hour() const;
    int minute() const;
    int second() const;
    /// The midnight at which this day began.
    DateTime date() const;

    /// Sums stop at the ends of the calendar.
    [[nodiscard]] DateTime AddSeconds(double seconds) const;
    [[nodiscard]] DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60); }
    [[nodiscard]] DateTime AddHours(double hours) const { return AddMinutes(hours * 60); }
    [[nodiscard]] DateTime AddDays(double days) const { return AddHours(days * 24); }

    TimeSpan operator-(DateTime other) const { return {_milliseconds - other._milliseconds}; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t _milliseconds = 0;  ///< Since the earliest date.
};

}  // namespace Kestrune
