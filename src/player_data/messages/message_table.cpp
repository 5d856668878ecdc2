/*
 * Picks one of a message's two texts by the language in force at the call.
 */
#include "player_data/messages/message_table.h"

#include "player_data/messages/translator_manager.h"

namespace Kestrune {

std::string Message::operator()() const {
    return TranslatorManager::isChinese() ? chinese : english;
}

}  // namespace Kestrune
