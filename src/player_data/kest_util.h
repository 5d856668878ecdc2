#pragma once

#include <string>
#include <string_view>

#include "engine/core/date_time.h"

namespace Kestrune {

class Answer;

/// Bar lengths, dates, times and names. The readers throw `FormatError`.
namespace KestUtil {

/// The length of a bar that is `width` long at `max` and above; negative below `min`.
float GetRelativeSize(float max, float min, float value, float width);
/// The same in whole tenths, from one to ten.
float GetRelativeSizeRound(float max, float min, float value, float width);

/// The date string: "year,month,day,hour,minute,second", with January as 0.
std::string GetStringFromDateTime(DateTime date);
/// "2020-08-27 08:51:09".
std::string ForLog(DateTime date);
/// Reads the date string that starts at field `first` of a comma-separated text.
DateTime GetDateTimeFromString(std::string_view text, int first);
/// Months count from 1.
DateTime ClampDate(int year, int month, int day, int hour, int minute, int second);
/// The date in an answer's "year", "month", "day", "hours", "minuts" and "seconds"; a missing part is the earliest.
DateTime GetDateTimeFromDataResult(const Answer& answer);

/// "01:15", or "-" for exactly 0.
std::string SecondsToTime(float seconds);

/// False when a name holds a character that stored and shown texts reserve.
bool ValidateName(std::string_view name);
/// True when the text is empty or has fewer than `minLength` characters.
bool StringIsNullOrEmpty(std::string_view text, int minLength);
/// Raises to `min`, then lowers to `max`.
int ClampInt(int value, int min, int max);

}  // namespace KestUtil
}  // namespace Kestrune
