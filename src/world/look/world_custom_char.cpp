/*
 * Gives a character its clothes, hair, beard, hat and colours, either from the saved choices or at
 * random. The component holds a male and a female model as patterns; the paths of their parts are
 * worked out once and kept in the shared record. Any other model is then dressed by looking up
 * those paths in it, so it must have the same hierarchy and names. BindModel and BindModelRandom
 * run Prepare, which fills the record, and then Dress, which calls the setters in a fixed order. A
 * setter called directly relies on the paths being there already.
 */
#include "world/look/world_custom_char.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "engine/graphics/renderer.h"
#include "engine/scene/object.h"
#include "player_data/gender.h"
#include "world/look/world_custom_char_data.h"
#include "world_ui/helpers/wui_util.h"

namespace Kestrune {
namespace {

WorldCustomCharData& Record() {
    return WorldCustomCharData::instance();
}

bool IsFemale(int gender) {
    return gender == int(EGender::female);
}

// An unset part has an empty path, which gives null here instead of a lookup.
Object* Part(Object* model, const std::string& path) {
    return model && !path.empty() ? model->Find(path) : nullptr;
}

Object* Part(Object* model, int gender, const std::string& malePath, const std::string& femalePath) {
    return Part(model, IsFemale(gender) ? femalePath : malePath);
}

Object* UnderHatHair(Object* model, int gender) {
    return Part(model, gender, "hair_hat", "f_hair_hat");
}

Object* ObjectOf(const Renderer* renderer) {
    return renderer ? &renderer->object() : nullptr;
}

/// Shows the part at `index` alone, and gives it.
Object* ShowOnly(Object* model, const std::vector<std::string>& paths, int index) {
    Object* shown = nullptr;
    for (int i = 0; i < int(paths.size()); ++i) {
        Object* part = Part(model, paths[i]);
        // An index outside the list, such as -1, hides every part; the setters use this for
        // "none".
        SetActive(part, i == index);
        if (i == index) shown = part;
    }
    return shown;
}

/// A tile of a two-by-two atlas that has `count` of them painted.
Vec2 Tile(int index, int count) {
    // Index 1 gives (0.5, 0), 2 gives (0, 0.5) and 3 gives (0.5, 0.5); the division is meant to be
    // whole. With a count of 3, index 3 falls back to the first tile.
    return index > 0 && index < count ? Vec2(index % 2, index / 2) * 0.5f : Vec2(0);
}

// Number 0 stands for wearing none, so three hats make four choices.
int CountWithNone(const WorldCustomChar::Objects& parts) {
    return parts.empty() ? 0 : int(parts.size()) + 1;
}

}  // namespace

// The newest instance wins and the older one's object is destroyed. It leaves its parent before it
// is kept across scenes.
void WorldCustomChar::Awake() {
    if (instance) instance->object().Destroy();
    instance = this;
    object().SetParent(nullptr);
    object().KeepAcrossScenes();
}

// The order matters: LoadPaths reads the female parts that LoadFemaleObjects finds. A path for the
// everyday clothes marks the record as filled, so later calls skip the work.
void WorldCustomChar::Prepare() {
    if (!Record().loaded) Record().Load();
    if (!_femaleEveryDayObject) LoadFemaleObjects();
    if (Record().everyDayPath.empty()) LoadPaths();
}

// Matches by name, ignoring case: "Hat01" finds "f_hat01", and only "ed_body" has a counterpart
// named otherwise. Only direct children of the female model are searched.
Object* WorldCustomChar::GetFemaleLike(const Object* aPart) const {
    if (!model || !femaleModel || !aPart) return nullptr;
    const std::string name = Strings::Lower(aPart->name);
    const std::string wanted = name == "ed_body" ? "f_ed_mat" : "f_" + name;
    for (Object* child : femaleModel->children()) {
        if (Strings::Lower(child->name) == wanted) return child;
    }
    return nullptr;
}

WorldCustomChar::Objects WorldCustomChar::GetFemaleLikeList(const Objects& aParts) const {
    Objects found;
    for (const Object* part : aParts) {
        // A part without a counterpart is dropped, so the female numbering can differ from the
        // male one.
        if (Object* like = GetFemaleLike(part)) found.push_back(like);
    }
    return found;
}

void WorldCustomChar::LoadFemaleObjects() {
    _femaleEveryDayObject = GetFemaleLike(everyDayObject);
    _femaleCompetitionObject = GetFemaleLike(competitionObject);
    _femaleHairObjects = GetFemaleLikeList(hairObjects);
    _femaleHatObjects = GetFemaleLikeList(hatObjects);
    _femaleHelmet = GetFemaleLike(helmet);
    if (Object* skin = GetFemaleLike(ObjectOf(skinColorRenderer))) _femaleSkinColorRenderer = skin->Get<Renderer>();
    if (Object* clothes = GetFemaleLike(ObjectOf(everyDayClothesRender))) {
        _femaleEveryDayClothesRender = clothes->Get<Renderer>();
    }
}

std::string WorldCustomChar::GetObjetcPath(const Object* aModel, const Object* aPart) {
    if (!aPart) return {};
    std::string path = aPart->name;
    for (const Object* above = aPart->parent(); above; above = above->parent()) {
        // The model is recognised by its name and left out of the path: "Hat01" under "Head" gives
        // "Head/Hat01". If no object above has that name, the path runs up to the topmost one.
        if (aModel && Strings::Lower(above->name) == Strings::Lower(aModel->name)) break;
        path = above->name + "/" + path;
    }
    return path;
}

std::vector<std::string> WorldCustomChar::GetObjectsPath(const Object* aModel, const Objects& aParts) {
    std::vector<std::string> paths;
    // A null part still adds an empty path, which keeps the numbers in step with the list of
    // parts.
    for (const Object* part : aParts) paths.push_back(GetObjetcPath(aModel, part));
    return paths;
}

void WorldCustomChar::LoadPaths() {
    WorldCustomCharData& record = Record();
    record.everyDayPath = GetObjetcPath(model, everyDayObject);
    record.competitionPath = GetObjetcPath(model, competitionObject);
    record.hatPaths = GetObjectsPath(model, hatObjects);
    record.hairPaths = GetObjectsPath(model, hairObjects);
    record.beardPaths = GetObjectsPath(model, beardObjects);
    record.skinColorPath = GetObjetcPath(model, ObjectOf(skinColorRenderer));
    record.everyDayClothesPaths = GetObjetcPath(model, ObjectOf(everyDayClothesRender));
    record.helmetPath = GetObjetcPath(model, helmet);

    record.femaleEveryDayPath = GetObjetcPath(femaleModel, _femaleEveryDayObject);
    record.femaleCompetitionPath = GetObjetcPath(femaleModel, _femaleCompetitionObject);
    record.feamleHatPaths = GetObjectsPath(femaleModel, _femaleHatObjects);
    record.femaleHairPaths = GetObjectsPath(femaleModel, _femaleHairObjects);
    record.femaleSkinColorPath = GetObjetcPath(femaleModel, ObjectOf(_femaleSkinColorRenderer));
    record.femaleEveryDayClothesPaths = GetObjetcPath(femaleModel, ObjectOf(_femaleEveryDayClothesRender));
    record.femaleHelmetPath = GetObjetcPath(femaleModel, _femaleHelmet);
}

int WorldCustomChar::GetCurrentGender() {
    if (!Record().loaded) Record().Load();
    return Record().currentGender;
}

void WorldCustomChar::SetGender(int aGender) {
    SetActive(model, !IsFemale(aGender));
    SetActive(femaleModel, IsFemale(aGender));
    // The female hat and hair counts are 0 until these lists are filled.
    if (IsFemale(aGender) && !_femaleEveryDayObject) LoadFemaleObjects();
}

int WorldCustomChar::GetHatCount(int aGender) const {
    return CountWithNone(IsFemale(aGender) ? _femaleHatObjects : hatObjects);
}

int WorldCustomChar::GetHairCount(int aGender) const {
    // Hair has no "none" entry: number 0 is the first style.
    return int((IsFemale(aGender) ? _femaleHairObjects : hairObjects).size());
}

int WorldCustomChar::GetBeardCount() const {
    return CountWithNone(beardObjects);
}

void WorldCustomChar::BindModel(Object* aModel, bool aCompetition) {
    if (!aModel) return;
    Prepare();
    const WorldCustomCharData& saved = Record();
    Dress(*aModel, aCompetition,
          {.gender = saved.currentGender,
           .beard = saved.currentBeard,
           .hat = saved.currentHat,
           .hair = saved.currentHair,
           .skinColor = saved.currentSkinColor,
           .hairColor = saved.currentHairColor,
           .everyDayClothes = saved.currentEveryDayClothes,
           .competitionClothes = saved.currentCompetitionClothes});
}

void WorldCustomChar::BindModelRandom(Object* aModel, bool aCompetition, int aGender) {
    if (!aModel) return;
    // Has to come before the draws, because the counts for a female rider depend on the lists it
    // fills.
    Prepare();
    Dress(*aModel, aCompetition,
          {.gender = aGender,
           .beard = Random::Range(0, GetBeardCount()),
           .hat = Random::Range(0, GetHatCount(aGender)),
           .hair = Random::Range(0, GetHairCount(aGender)),
           .skinColor = Random::Range(1, 3),
           .hairColor = Random::Range(1, 3),
           .everyDayClothes = Random::Range(1, 4),
           .competitionClothes = Random::Range(0, 6)});
}

// Later steps override earlier ones. For a competition, SetHat with 0 removes the hat but shows
// the full hair and hides the hair under the hat. SetHair with a hat number of 1 then hides the
// full hair, and SetHelmet, coming last, brings the hair under the hat back beneath the helmet.
void WorldCustomChar::Dress(Object& rider, bool competition, const Look& look) {
    const bool female = IsFemale(look.gender);
    SetEveryDayOrCompetition(&rider, competition, look.gender);
    SetHat(&rider, competition ? 0 : look.hat, look.hair, look.hairColor, look.gender);
    if (!female) SetBeard(&rider, look.beard, look.hairColor);
    SetSkinColor(&rider, look.skinColor, look.gender);
    if (competition) {
        SetCompetitionClothes(&rider, look.competitionClothes, look.gender);
        SetHair(&rider, look.hair, 1, look.hairColor, look.gender);
    } else {
        SetEveryDayClothes(&rider, look.everyDayClothes, female ? 0 : 1, look.gender);
    }
    SetHelmet(&rider, competition, look.gender);
}

void WorldCustomChar::SetEveryDayOrCompetition(Object* aModel, bool aCompetition, int aGender) const {
    SetActive(Part(aModel, aGender, Record().everyDayPath, Record().femaleEveryDayPath), !aCompetition);
    SetActive(Part(aModel, aGender, Record().competitionPath, Record().femaleCompetitionPath), aCompetition);
}

void WorldCustomChar::SetHat(Object* aModel, int aIdx, int aHairIdx, int aColorIdx, int aGender) const {
    const auto& paths = IsFemale(aGender) ? Record().feamleHatPaths : Record().hatPaths;
    if (paths.empty()) return;
    // Hats count from 1, so number 1 is the path at 0, and number 0 becomes -1 and hides them all.
    ShowOnly(aModel, paths, aIdx - 1);
    SetHairhat(aModel, aIdx != 0, aGender);
    SetHair(aModel, aHairIdx, aIdx, aColorIdx, aGender);
}

void WorldCustomChar::SetHair(Object* aModel, int aIdx, int aHatIdx, int aColorIdx, int aGender) const {
    const auto& paths = IsFemale(aGender) ? Record().femaleHairPaths : Record().hairPaths;
    if (paths.empty()) return;
    // With a hat on, no full hairstyle is shown. The hair under the hat is coloured in any case,
    // so it matches whenever it appears.
    WUI_Util::SetMainOffSet(ShowOnly(aModel, paths, aHatIdx > 0 ? -1 : aIdx), GetHairColorOffSet(aColorIdx));
    SetHairHatColor(aModel, aColorIdx, aGender);
}

void WorldCustomChar::SetBeard(Object* aModel, int aIdx, int aColorIdx) const {
    WUI_Util::SetMainOffSet(ShowOnly(aModel, Record().beardPaths, aIdx - 1), GetHairColorOffSet(aColorIdx));
}

void WorldCustomChar::SetSkinColor(Object* aModel, int aIdx, int aGender) const {
    WUI_Util::SetMainOffSet(Part(aModel, aGender, Record().skinColorPath, Record().femaleSkinColorPath),
                            GetSkinColorOffSet(aIdx));
    // The everyday clothes have a second material that follows the skin: slot 1 for female, 0 for
    // male. Dress puts the clothes' own tile in the other slot. Both tiles come from the same
    // three-tile layout, so the body and this material stay in step.
    SetEveryDayClothes(aModel, aIdx, IsFemale(aGender) ? 1 : 0, aGender);
}

void WorldCustomChar::SetEveryDayClothes(Object* aModel, int aIdx, int aMatIdx, int aGender) const {
    WUI_Util::SetMainOffSet(Part(aModel, aGender, Record().everyDayClothesPaths, Record().femaleEveryDayClothesPaths),
                            Tile(aIdx, 3), aMatIdx);
}

void WorldCustomChar::SetCompetitionClothes(Object* aModel, int aIdx, int aGender) const {
    // Numbers start at 0 and file names at 01, so 5 gives "Rider06".
    WUI_Util::SetMainTexture(Part(aModel, aGender, Record().competitionPath, Record().femaleCompetitionPath),
                             fmt::format("mk8/texture/Rider{:02}", aIdx + 1));
}

void WorldCustomChar::SetHelmet(Object* aModel, bool aActive, int aGender) const {
    SetActive(Part(aModel, aGender, Record().helmetPath, Record().femaleHelmetPath), aActive);
    // Taking the helmet off leaves this hair as it is, since a hat may still need it.
    if (aActive) SetHairhat(aModel, true, aGender);
}

void WorldCustomChar::SetHairhat(Object* aModel, bool aEnable, int aGender) const {
    SetActive(UnderHatHair(aModel, aGender), aEnable);
}

void WorldCustomChar::SetHairHatColor(Object* aModel, int aColorIdx, int aGender) const {
    WUI_Util::SetMainOffSet(UnderHatHair(aModel, aGender), GetHairColorOffSet(aColorIdx));
}

Vec2 WorldCustomChar::GetSkinColorOffSet(int aIdx) {
    return Tile(aIdx, 3);
}

Vec2 WorldCustomChar::GetHairColorOffSet(int aIdx) {
    return Tile(aIdx, 4);
}

}  // namespace Kestrune
