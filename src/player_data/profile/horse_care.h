#pragma once

#include "player_data/messages/message_table.h"

/// What every screen that has a horse fed or groomed does with the answer.
namespace Kestrune {

class Answer;

/// The code of an answer to a horse that has had that care today, or that the player does not own.
inline constexpr int kAlreadyCaredFor = -4;

/// What to tell the player of the code that feeding was answered with. Null when it has no message.
const Message* FeedRefusal(int code);
/// The same for grooming.
const Message* GroomingRefusal(int code);

/// Forgets the price of the ration being bought.
void ClearRationPrice();

/// Takes an accepted answer that carries the horse's new data: rewrites the profile's current horse from it, sets the
/// server clock, takes the recorded ration price, saves the profile with its horses, works out the horse's attributes
/// anew and marks fitness, and each figure that the price was paid in, for redrawing. Any other answer only clears the
/// recorded price, and gives false.
bool TakeFedHorse(const Answer& answer);
/// The same for grooming, which costs nothing and marks morale for redrawing. Any other answer changes nothing.
bool TakeGroomedHorse(const Answer& answer);

}  // namespace Kestrune
