/*
 * Stateless helpers that turn values into bar lengths and texts, read dates back, and check names.
 * Dates have two month conventions here: the stored text counts from 0, while ForLog and ClampDate
 * count from 1.
 */
#include "player_data/kest_util.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "engine/core/strings.h"
#include "player_data/backend/answer.h"
#include "player_data/fields.h"

namespace Kestrune::KestUtil {

float GetRelativeSize(float max, float min, float value, float width) {
    // For 20 to 100 and a width of 200, a value of 60 gives 40 / 80 * 200 = 100. A value of 150 is
    // cut to the range and gives 200. The range must not be empty.
    const float range = max - min;
    return std::min(value - min, range) / range * width;
}

float GetRelativeSizeRound(float max, float min, float value, float width) {
    const float range = max - min;
    // Counts the full tenths: 37 out of 0 to 100 is 3 steps, so a width of 200 gives 60. A value
    // of 4 has no full step and is raised to one tenth, 20.
    const float steps = std::trunc(std::min(value - min, range) / (range / 10));
    // Written so that an empty range, which gives no number, shows one tenth.
    return (steps > 1 ? std::min(steps, 10.f) : 1) / 10 * width;
}

std::string GetStringFromDateTime(DateTime date) {
    // The numbers are not padded: 27 August 2020, 08:51:09 becomes "2020,7,27,8,51,9".
    return fmt::format("{},{},{},{},{},{}", date.year(), date.month() - 1, date.day(), date.hour(), date.minute(),
                       date.second());
}

std::string ForLog(DateTime date) {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", date.year(), date.month(), date.day(), date.hour(),
                       date.minute(), date.second());
}

DateTime GetDateTimeFromString(std::string_view text, int first) {
    return Fields(text).Date(first);
}

DateTime ClampDate(int year, int month, int day, int hour, int minute, int second) {
    // Passes the parts on unchanged; a month of 0, which a missing answer field produces, reaches
    // DateTime as it is.
    return DateTime(year, month, day, hour, minute, second);
}

DateTime GetDateTimeFromDataResult(const Answer& answer) {
    const auto part = [&](std::string_view key) { return answer.Has(key) ? ParseInt(answer[key]) : 0; };
    return ClampDate(part("year"), part("month"), part("day"), part("hours"), part("minuts"), part("seconds"));
}

std::string SecondsToTime(float seconds) {
    if (seconds == 0) return "-";
    const float minutes = std::floor(seconds / 60);
    // Both parts are rounded down before formatting, which would otherwise show 59.7 seconds as
    // 60. 75.9 seconds give "01:15", and 0.4 gives "00:00" instead of the dash.
    return fmt::format("{:02.0f}:{:02.0f}", minutes, std::floor(seconds - minutes * 60));
}

bool ValidateName(std::string_view name) {
    // The comma matters most for storage, because it separates the fields of a horse's data
    // string. An empty name passes.
    return name.find_first_of(",&@#|{}[]*$()%_") == name.npos;
}

bool StringIsNullOrEmpty(std::string_view text, int minLength) {
    // The first test makes an empty text count even when minLength is 0.
    return text.empty() || Strings::Length(text) < minLength;
}

int ClampInt(int value, int min, int max) {
    // The order decides when the bounds are crossed: ClampInt(5, 8, 3) gives 3, where std::clamp
    // would be undefined.
    return std::min(std::max(value, min), max);
}

}  // namespace Kestrune::KestUtil
