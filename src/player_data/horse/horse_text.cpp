// The two texts in which a horse is stored.

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "player_data/fields.h"
#include "player_data/horse/default_items.h"
#include "player_data/horse/horse.h"
#include "player_data/kest_util.h"

namespace Kestrune {
namespace {

/// Horses up to this id take their mane colour from the catalogue.
constexpr int kLastCatalogueId = 100;

// Clamps before dividing, so a stored 300 becomes 1 and a stored -5 becomes 0.
float ToChannel(int stored) {
    return float(std::clamp(stored, 0, 255)) / 255;
}

// Rounds instead of cutting off, so that a whole number survives reading and writing even when the
// division and multiplication land just below it.
long FromChannel(float channel) {
    return std::lround(channel * 255);
}

}  // namespace

// The field numbers must match the order in GetDataString. A date takes six fields, which is why
// the numbers jump from 15 to 21, 27 and 33.
void Horse::SetDataFromString(std::string_view dataString) {
    const Fields fields(dataString);
    // Everything goes into a copy first, so a field that throws halfway leaves this horse
    // unchanged. What the text does not hold, such as the items, keeps its value.
    Horse read = *this;
    read.id = fields.Text(0);
    read.name = fields.Text(1);
    read.idMare = fields.Text(2);
    read.idStalion = fields.Text(3);
    read.group = fields.Int(4);
    read.race = fields.Text(5);
    read.gender = fields.Int(6);
    read.impulse = fields.Int(7);
    read.stamina = fields.Int(8);
    read.mindfulness = fields.Int(9);
    read.genetics = fields.Int(10);
    read.confidence = fields.Int(11);
    read.condition = fields.Int(12);
    read.coinsPrice = fields.Int(13);
    read.gemsPrice = fields.Int(14);
    read.breedDate = fields.Date(15);
    read.lastTimeAte = fields.Date(21);
    read.lastTimeGroomed = fields.Date(27);
    read.idDet_Main = fields.Text(33);
    read.idDet_Head = fields.Text(34);
    read.idDet_Leg = fields.Text(35);
    const Color mane{ToChannel(fields.Int(36)), ToChannel(fields.Int(37)), ToChannel(fields.Int(38)),
                     ToChannel(fields.Int(39))};
    // Id 100 keeps the colour it had, and 101 takes the stored one. The colour fields are read in
    // both cases, so they must be present and readable for catalogue horses too.
    if (ParseInt(read.id) > kLastCatalogueId) read.color_Crina = mane;
    *this = std::move(read);
}

std::string Horse::GetDataString() const {
    using KestUtil::GetStringFromDateTime;
    // The first value has no comma and the fold puts one before each later value: 7, "Ada" and 3
    // become "7,Ada,3". Nothing is escaped, so a comma inside a name would shift all fields after
    // it.
    const auto join = [](const auto& first, const auto&... rest) {
        return (fmt::to_string(first) + ... + fmt::format(",{}", rest));
    };
    return join(id, name, idMare, idStalion, group, race, gender, impulse, stamina, mindfulness, genetics, confidence,
                condition, coinsPrice, gemsPrice, GetStringFromDateTime(breedDate), GetStringFromDateTime(lastTimeAte),
                GetStringFromDateTime(lastTimeGroomed), idDet_Main, idDet_Head, idDet_Leg, FromChannel(color_Crina.r),
                FromChannel(color_Crina.g), FromChannel(color_Crina.b), FromChannel(color_Crina.a));
}

// An empty text leaves the present items in place. Otherwise the list is replaced as a whole,
// without the ids that the catalogue does not know.
void Horse::SetItemsFromString(std::string_view itemsString) {
    if (itemsString.empty()) return;
    const Fields ids(itemsString);
    // Filled apart from the member, so that an unreadable id throws while the old items are still
    // intact.
    std::vector<const HorseItem*> read;
    for (int i = 0; i < ids.count(); ++i) {
        if (const HorseItem* item = DefaultItems::instance().GetItem(ids.Int(i))) read.push_back(item);
    }
    items = std::move(read);
}

std::string Horse::GetItemsString() const {
    std::string ids;
    for (const HorseItem* item : items) ids += fmt::format("{}{}", ids.empty() ? "" : ",", item->id);
    // SetItemsFromString ignores an empty text, so a horse without items is written as "0".
    return ids.empty() ? "0" : ids;
}

}  // namespace Kestrune
