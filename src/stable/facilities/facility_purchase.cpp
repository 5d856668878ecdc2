/*
 * Sells a facility in two steps, with the player's answer between them. The offer checks whether
 * the facility may be bought, asks, and gives it to the caller to hold until the answer comes. The
 * payment checks nothing again, so it belongs only after a confirmed offer.
 */
#include "stable/facilities/facility_purchase.h"

#include <optional>

#include <fmt/core.h>

#include "player_data/levels/world_level_manager.h"
#include "player_data/profile/profile_data.h"
#include "world/manager/world_manager.h"
#include "world_ui/messages/ui_msg_manager.h"

namespace Kestrune {
namespace {

constexpr Message kAlreadyBuilt{"This facility is already enabled.", "该设施已经启用。"};
constexpr Message kNeedsLevel{"This facility requires level {}", "该设施需要等级{}"};
// The arguments are numbered because the Chinese text names the price, {1}, before the facility,
// {0}.
constexpr Message kConfirm{"Do you confirm purchase of the {0} for {1} coins?", "确定花费{1}硬币购买{0}吗？"};

// Gives the first reason against buying, or nothing if there is none. The order decides what the
// player reads: one with neither horses nor coins is told to buy a horse. Having exactly the
// price, or exactly the level, is enough.
std::optional<std::string> RefusalOf(const WorldFacility& facility) {
    const ProfileData& profile = ProfileData::instance();
    if (facility.GetBuilded()) return kAlreadyBuilt();
    if (profile.horses.empty()) return MessageTable::MSG_NEEDBUYHORSE();
    if (profile.coins < facility.price) return MessageTable::MSG_NEEDMORECOINS();
    if (WorldLevelManager::staticCurrentLevel < facility.levelRequirement) {
        return fmt::format(fmt::runtime(kNeedsLevel()), facility.levelRequirement);
    }
    return {};
}

}  // namespace

WorldFacility* OfferFacility(const WorldFacilityData& data, EFacilityID id, const Tracked* asker,
                             std::function<void(bool)> answer) {
    WorldFacility* facility = data.GetFacility(id);
    if (!facility || !UIMsgManager::instance) return nullptr;
    if (const auto refusal = RefusalOf(*facility)) {
        UIMsgManager::instance->ShowMsg(*refusal);
        return nullptr;
    }
    const std::string question = fmt::format(fmt::runtime(kConfirm()), facility->name(), facility->price);
    UIMsgManager::instance->Ask(question, asker, std::move(answer));
    return facility;
}

void PayForFacility(const WorldFacilityData& data, WorldFacility& facility) {
    facility.SetBuild(true);
    ProfileData::instance().coins -= facility.price;
    ProfileData::instance().SaveLocal(false);
    data.Save();
    // Raised last, so that listeners find the coins already taken.
    WorldManager::onPlayerInfoChange.Raise();
}

}  // namespace Kestrune
