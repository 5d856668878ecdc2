#pragma once

#include <string>

#include "player_data/messages/message_table.h"

/// What several menu screens show in the same way. Whatever is missing is passed over.
namespace Kestrune {

class Object;
class Text;

inline constexpr Message kNoHorse{"You don't have a horse. You can buy one from the menu.",
                                  "你还没有马。可以从菜单中购买一匹。"};

/// In the menus' own message box.
void ShowMenuMsg(const std::string& text);

/// The player's coins and gems.
void ShowWallet(Text* coins, Text* gems);

/// Shows the model of that gender alone, in the saved look and dressed to compete.
void SetRider(Object* man, Object* woman, int gender);

}  // namespace Kestrune
