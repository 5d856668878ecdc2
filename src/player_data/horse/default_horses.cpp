/*
 * Holds the catalogue as two constant tables and turns them into shared Horse records. The first
 * call of DefaultHorses::instance() runs the constructor, where CretateHorses passes each table to
 * MakeGroup. GetHorseById then hands out pointers to those records, not copies.
 * IsDefaultColorCrina stands apart: it reads only the colour constants and needs no catalogue.
 */
#include "player_data/horse/default_horses.h"

#include <algorithm>
#include <span>

namespace Kestrune {
namespace {

using namespace EHorseRace;
using D = DefaultHorses;

/// Every horse starts with this morale and fitness.
constexpr int kStartingCare = 80;

// One horse as plain constants, so that the tables can be constexpr. Rows are filled by position
// and many neighbouring fields share a type, so two swapped numbers still compile.
struct Row {
    int id;
    const char *name, *race;
    // The first row's 1, 84, 74, 75, 75, 500, 0 reads as EGender::male, impulse 84, stamina 74,
    // mindfulness 75, genetics 75, 500 coins and no gems.
    int gender, impulse, stamina, mindfulness, genetics, coins, gems;
    // Text, as in Horse: the leading zero of a coat such as "09" is part of the id, and a number
    // would lose it.
    const char *coat, *head, *legs;
    Color mane;
};

// Prices here run from 490 to 1700 coins, with none in gems. The row's number becomes Horse::id,
// from which Horse builds its preference keys, so renumbering a row would attach one horse's saved
// worn items to another.
constexpr Row kGroup2[] = {
    {1, "Twilight", ANGLO, 1, 84, 74, 75, 75, 500, 0, "09", "1", "0", D::C_bege},
    {2, "Single Jazz", ANGLO, 1, 82, 65, 75, 76, 490, 0, "08", "1", "1", D::C_bege},
    {3, "Dark Star", ANGLO, 2, 87, 70, 76, 75, 680, 0, "06", "0", "1", D::C_brownClaro},
    {4, "Mr.Cricket", QUARTER, 1, 87, 67, 75, 75, 580, 0, "01", "0", "1", D::C_bgray},
    {5, "Jelly Foot", QUARTER, 1, 86, 63, 78, 75, 555, 0, "04", "1", "0", D::C_branco},
    {6, "Doc", QUARTER, 1, 88, 62, 75, 77, 610, 0, "05", "0", "0", D::C_brownEscuro},
    {7, "Yellow", ANGLO, 2, 88, 68, 77, 76, 750, 0, "09", "1", "2", D::C_bege},
    {8, "Shortlegs", ANGLO, 2, 84, 67, 75, 78, 560, 0, "01", "0", "0", D::C_bloro},
    {9, "Jules", QUARTER, 2, 89, 66, 79, 75, 730, 0, "03", "0", "0", D::C_bege},
    {10, "Deep Lake", QUARTER, 2, 82, 66, 76, 79, 590, 0, "09", "0", "0", D::C_bgray},
    {11, "Mon Rouge", ANGLO, 2, 85, 71, 77, 80, 510, 0, "08", "1", "1", D::C_bgray},
    {12, "Chicago", QUARTER, 1, 89, 71, 76, 75, 710, 0, "06", "0", "0", D::C_bege},
    {13, "Petit soleil", QUARTER, 1, 88, 75, 78, 80, 830, 0, "02", "0", "0", D::C_bege},
    {14, "Jumpfire", QUARTER, 1, 86, 68, 80, 78, 750, 0, "01", "1", "2", D::C_bdark},
    {15, "Allegra", ANGLO, 2, 80, 61, 77, 78, 740, 0, "04", "0", "1", D::C_bege},
    {16, "Seagull", QUARTER, 1, 85, 79, 79, 78, 780, 0, "02", "0", "1", D::C_bdark},
    {17, "Browning", ANGLO, 1, 89, 63, 79, 77, 780, 0, "06", "1", "2", D::C_bege},
    {18, "Glory", ANGLO, 2, 87, 64, 80, 79, 630, 0, "02", "1", "2", D::C_branco},
    {19, "Fast Wing", ANGLO, 1, 87, 74, 78, 81, 680, 0, "01", "0", "1", D::C_brownClaro},
    {20, "Mouette", ANGLO, 2, 87, 69, 77, 81, 640, 0, "08", "1", "0", D::C_bdark},
    {21, "Mis Beaute", ANGLO, 2, 86, 67, 81, 79, 640, 0, "04", "0", "1", D::C_brownEscuro},
    {22, "SunLight", QUARTER, 1, 91, 73, 82, 80, 810, 0, "03", "0", "2", D::C_bege},
    {23, "Amarillo", ANGLO, 1, 86, 66, 83, 79, 690, 0, "06", "0", "0", D::C_bege},
    {24, "Copain", ANGLO, 1, 88, 72, 80, 81, 750, 0, "07", "0", "1", D::C_bloro},
    {25, "Joey", ANGLO, 1, 88, 74, 81, 78, 850, 0, "09", "1", "0", D::C_bege},
    {26, "Vanilla", ANGLO, 2, 86, 71, 84, 81, 780, 0, "05", "1", "0", D::C_bege},
    {27, "Luck Charm", ANGLO, 1, 88, 75, 81, 81, 980, 0, "01", "1", "0", D::C_brownClaro},
    {28, "Brease", ANGLO, 2, 87, 74, 83, 80, 890, 0, "04", "1", "0", D::C_branco},
    {29, "Wild Hair", ANGLO, 2, 88, 74, 82, 83, 950, 0, "03", "0", "2", D::C_bdark},
    {30, "Downtown", QUARTER, 1, 88, 75, 82, 82, 970, 0, "08", "1", "0", D::C_bege},
    {31, "Icarus", QUARTER, 1, 91, 71, 85, 80, 1300, 0, "02", "0", "0", D::C_bdark},
    {32, "Miss. Lage", ANGLO, 2, 96, 75, 84, 81, 1600, 0, "09", "1", "1", D::C_brownClaro},
    {33, "Sir. Rabbit", ANGLO, 1, 94, 63, 82, 84, 1500, 0, "01", "1", "0", D::C_bloro},
    {34, "Bashace", ANGLO, 2, 90, 62, 83, 81, 1500, 0, "06", "1", "2", D::C_bgray},
    {35, "Morgensonne", QUARTER, 2, 93, 70, 83, 83, 1600, 0, "04", "1", "0", D::C_bdark},
    {36, "Tempiro", ANGLO, 1, 92, 70, 85, 83, 1400, 0, "08", "1", "0", D::C_bege},
    {37, "Expert", THOROUGHBRED, 2, 91, 64, 84, 82, 1300, 0, "03", "0", "2", D::C_bege},
    {38, "Elephant", QUARTER, 1, 90, 71, 81, 85, 1550, 0, "09", "1", "0", D::C_brownEscuro},
    {39, "American Eyes", QUARTER, 1, 92, 69, 86, 84, 1200, 0, "07", "0", "0", D::C_bdark},
    {40, "John John", QUARTER, 1, 93, 70, 84, 84, 1400, 0, "04", "1", "0", D::C_bloro},
    {41, "Fier", ANGLO, 2, 97, 78, 84, 86, 1700, 0, "05", "1", "2", D::C_bege},
    {42, "Slow Hornet", ANGLO, 1, 94, 74, 85, 82, 1300, 0, "06", "0", "0", D::C_bege},
    {43, "Annabelle", QUARTER, 2, 98, 72, 82, 87, 1600, 0, "03", "1", "0", D::C_branco},
};

// Numbering goes on from the other table because GetHorseById searches both: a number used twice
// would hide the horse in kGroup2. Gem prices begin at id 71. Coin prices overlap with the other
// table, 1220 for Chief against 1700 for Fier, so a price does not tell the group. Impulse may
// pass Horse::MAX_ATTR here, up to 106.
constexpr Row kGroup1[] = {
    {44, "Africa", ANGLO, 2, 91, 67, 85, 88, 1600, 0, "01", "1", "0", D::C_bloro},
    {45, "Red Quarter", QUARTER, 1, 92, 77, 88, 83, 1280, 0, "04", "1", "2", D::C_brown},
    {46, "Chief", QUARTER, 1, 90, 71, 85, 86, 1220, 0, "09", "0", "0", D::C_brownClaro},
    {47, "King", QUARTER, 1, 92, 63, 86, 84, 1600, 0, "08", "0", "0", D::C_bdark},
    {48, "Queen", QUARTER, 2, 96, 70, 89, 86, 1800, 0, "07", "1", "1", D::C_bege},
    {49, "Wild Fire", THOROUGHBRED, 1, 97, 75, 86, 89, 2100, 0, "06", "1", "0", D::C_branco},
    {50, "Baluet", ANGLO, 1, 97, 78, 85, 87, 2600, 0, "09", "0", "0", D::C_bloro},
    {51, "Mountain", QUARTER, 1, 97, 79, 88, 87, 2700, 0, "05", "1", "0", D::C_bgray},
    {52, "MoonShine", QUARTER, 2, 94, 74, 87, 87, 2000, 0, "01", "0", "0", D::C_bege},
    {53, "Alaska", QUARTER, 2, 97, 77, 87, 90, 2300, 0, "02", "1", "0", D::C_brown},
    {54, "Fuji", ANGLO, 1, 98, 73, 85, 87, 3200, 0, "03", "1", "0", D::C_brownEscuro},
    {55, "Izzis", QUARTER, 2, 97, 78, 88, 85, 3000, 0, "02", "0", "0", D::C_bgray},
    {56, "Hannah", QUARTER, 2, 96, 75, 88, 88, 3200, 0, "01", "0", "2", D::C_bloro},
    {57, "Amethyst", THOROUGHBRED, 2, 95, 80, 89, 86, 3300, 0, "08", "0", "1", D::C_bgray},
    {58, "Equino", THOROUGHBRED, 1, 96, 79, 86, 90, 3600, 0, "06", "0", "1", D::C_branco},
    {59, "Snow Halk", THOROUGHBRED, 1, 98, 79, 90, 89, 3800, 0, "01", "0", "2", D::C_bgray},
    {60, "Ceasar Bro", THOROUGHBRED, 1, 98, 79, 91, 86, 3900, 0, "08", "0", "1", D::C_brownClaro},
    {61, "Romano", THOROUGHBRED, 1, 99, 71, 89, 89, 4900, 0, "04", "0", "2", D::C_bege},
    {62, "Rocket", THOROUGHBRED, 1, 98, 65, 90, 90, 4800, 0, "05", "0", "2", D::C_bgray},
    {63, "Artoo", THOROUGHBRED, 1, 99, 71, 89, 92, 5100, 0, "01", "0", "0", D::C_bege},
    {64, "Scarlet", QUARTER, 2, 99, 75, 91, 89, 5200, 0, "09", "1", "1", D::C_bloro},
    {65, "Eagle", QUARTER, 2, 100, 70, 92, 88, 5200, 0, "08", "0", "2", D::C_bege},
    {66, "Legendary", THOROUGHBRED, 1, 101, 71, 90, 90, 5400, 0, "07", "0", "1", D::C_bdark},
    {67, "Blue", THOROUGHBRED, 1, 102, 72, 88, 93, 5400, 0, "09", "1", "0", D::C_bege},
    {68, "Nina", THOROUGHBRED, 2, 100, 70, 93, 88, 5400, 0, "01", "0", "2", D::C_bege},
    {69, "Samurai", THOROUGHBRED, 1, 100, 76, 90, 90, 5200, 0, "02", "1", "2", D::C_brownEscuro},
    {70, "Tiger", QUARTER, 1, 100, 70, 92, 88, 5500, 0, "06", "0", "1", D::C_bege},
    {71, "Cassidy", ANGLO, 2, 99, 73, 88, 93, 5600, 20, "03", "1", "2", D::C_brownClaro},
    {72, "Mon Pomme", ANGLO, 2, 102, 75, 93, 90, 5800, 23, "06", "0", "1", D::C_bege},
    {73, "Fortress", THOROUGHBRED, 1, 101, 74, 90, 92, 5800, 24, "08", "1", "0", D::C_bgray},
    {74, "Stay Foolish", QUARTER, 2, 102, 76, 93, 92, 5600, 26, "07", "1", "2", D::C_bege},
    {75, "Poet", THOROUGHBRED, 1, 101, 80, 92, 92, 6100, 30, "01", "0", "2", D::C_bege},
    {76, "Fantasy", THOROUGHBRED, 2, 102, 79, 90, 94, 6000, 32, "03", "1", "1", D::C_bege},
    {77, "Ocean", QUARTER, 1, 102, 70, 92, 92, 5600, 34, "05", "0", "1", D::C_bgray},
    {78, "Raine", THOROUGHBRED, 2, 100, 76, 93, 91, 6400, 32, "09", "1", "1", D::C_brown},
    {79, "Razz", QUARTER, 1, 101, 79, 91, 93, 6200, 40, "03", "0", "2", D::C_bege},
    {80, "General", THOROUGHBRED, 1, 102, 73, 93, 93, 6600, 44, "02", "0", "2", D::C_bloro},
    {81, "Tessa", THOROUGHBRED, 2, 100, 74, 93, 95, 6700, 42, "04", "1", "1", D::C_bege},
    {82, "Knight", THOROUGHBRED, 1, 103, 76, 96, 91, 6900, 48, "05", "1", "0", D::C_bdark},
    {83, "Lilly", THOROUGHBRED, 2, 103, 80, 92, 96, 7100, 50, "01", "0", "2", D::C_bloro},
    {84, "Kitana", THOROUGHBRED, 2, 104, 75, 96, 92, 7600, 52, "09", "1", "1", D::C_bege},
    {85, "Painter", THOROUGHBRED, 1, 103, 73, 95, 96, 8400, 54, "01", "0", "1", D::C_bege},
    {86, "Pirate", THOROUGHBRED, 1, 104, 78, 96, 95, 8800, 66, "07", "1", "2", D::C_brownEscuro},
    {87, "Melody", THOROUGHBRED, 2, 103, 80, 98, 94, 9500, 72, "02", "1", "1", D::C_brownClaro},
    {88, "Maverick", THOROUGHBRED, 1, 105, 78, 98, 96, 9800, 70, "03", "0", "2", D::C_bloro},
    {89, "Cerise", THOROUGHBRED, 2, 106, 77, 99, 98, 10100, 78, "08", "1", "2", D::C_bdark},
    {90, "Uno", THOROUGHBRED, 1, 106, 79, 99, 99, 10500, 92, "05", "1", "2", D::C_bege},
};

// Makes one Horse for each row, in table order. Fields without a column keep the defaults of
// Horse; idMare, for one, stays "-1", which is why IsCalf gives false for these horses.
std::vector<HorsePtr> MakeGroup(int group, std::span<const Row> rows) {
    std::vector<HorsePtr> horses;
    for (const Row& row : rows) {
        // The reference is to the Horse that the new shared pointer owns, not to the vector's
        // element, so growth of the vector does not affect it.
        Horse& horse = *horses.emplace_back(std::make_shared<Horse>(std::to_string(row.id), row.name, row.race, group));
        // 80 lies four points above COND_LIMIT_MIN. At two points lost a day, two missed days
        // bring a horse to the floor of 76, and further days take nothing more.
        horse.confidence = horse.condition = kStartingCare;
        horse.gender = row.gender;
        horse.impulse = row.impulse;
        horse.stamina = row.stamina;
        horse.mindfulness = row.mindfulness;
        horse.genetics = row.genetics;
        horse.coinsPrice = row.coins;
        horse.gemsPrice = row.gems;
        horse.idDet_Main = row.coat;
        horse.idDet_Head = row.head;
        horse.idDet_Leg = row.legs;
        horse.color_Crina = row.mane;
    }
    return horses;
}

}  // namespace

// The static is built on the first call, and only once even if several threads make that call
// together. The reference is const, but HorsePtr points to a non-const Horse, so callers can still
// change the records.
const DefaultHorses& DefaultHorses::instance() {
    static const DefaultHorses catalogue;
    return catalogue;
}

// The number passed is stored in Horse::group, so it has to agree with the vector being filled.
void DefaultHorses::CretateHorses() {
    horsesG2 = MakeGroup(2, kGroup2);
    horsesG1 = MakeGroup(1, kGroup1);
}

// Looks through group 1, then group 2. The whole text must match: "45" finds Red Quarter, while
// "045" gives null.
HorsePtr DefaultHorses::GetHorseById(std::string_view id) const {
    // The list holds pointers, so neither vector is copied for the search.
    for (const auto* group : {&horsesG1, &horsesG2}) {
        // The projection reads the id through the shared pointer, which std::invoke dereferences.
        // Returning *found copies that pointer, so the caller shares ownership of the record.
        if (const auto found = std::ranges::find(*group, id, &Horse::id); found != group->end()) return *found;
    }
    return nullptr;
}

// Compares by distance, since exact equality of floats would fail on a tiny rounding difference.
// Alpha counts like the other channels.
bool DefaultHorses::IsDefaultColorCrina(Color color) {
    // A new mane constant has to be listed here too, or this method will not recognise it.
    constexpr Color kManes[] = {C_branco, C_bgray, C_bege, C_bloro, C_brown, C_brownClaro, C_brownEscuro, C_bdark};
    return std::ranges::any_of(kManes, [color](Color mane) {
        const Color squares = (color - mane) * (color - mane);
        // The limit applies to the squared distance, so it stands for a distance of 0.00001. One
        // channel off by 0.000001 gives 1e-12 and matches; off by 0.001 it gives 1e-6 and does
        // not.
        return squares.r + squares.g + squares.b + squares.a < 1e-10f;
    });
}

}  // namespace Kestrune
