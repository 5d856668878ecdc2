#pragma once

#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace Kestrune {

class Renderer;

/// Dresses rider models. It learns from two template models where each part lies, and finds the parts of any other
/// rider by the same paths. Gender 2 is female and any other male. A missing model or part is passed over.
class WorldCustomChar : public Component {
public:
    using Objects = std::vector<Ref<Object>>;

    /// The newest binder, which outlives its scene. None until a scene has brought one.
    static inline Ref<WorldCustomChar> instance;

    Ref<Object> model;  ///< The male template, whose parts follow.
    Ref<Object> femaleModel;
    Ref<Object> everyDayObject;
    Ref<Object> competitionObject;
    Objects hairObjects;
    Objects hatObjects;
    Objects beardObjects;
    Ref<Renderer> skinColorRenderer;
    Ref<Renderer> everyDayClothesRender;
    Ref<Object> helmet;

    /// Puts the saved look on a model: the everyday outfit, or the competition one with the helmet.
    void BindModel(Object* aModel, bool aCompetition);
    void BindModelRandom(Object* aModel, bool aCompetition, int aGender);

    int GetCurrentGender();
    /// Shows the template of that gender and hides the other.
    void SetGender(int aGender);

    // The numbers of choices; having no hat or no beard is one.
    int GetHatCount(int aGender) const;
    int GetHairCount(int aGender) const;
    int GetBeardCount() const;

    void SetEveryDayOrCompetition(Object* aModel, bool aCompetition, int aGender) const;
    /// Hats count from 1. Also sets the hair, which under any hat gives way to the under-hat hair.
    void SetHat(Object* aModel, int aIdx, int aHairIdx, int aColorIdx, int aGender) const;
    /// Hairs count from 0; none is shown when `aHatIdx` is above 0.
    void SetHair(Object* aModel, int aIdx, int aHatIdx, int aColorIdx, int aGender) const;
    /// Beards count from 1.
    void SetBeard(Object* aModel, int aIdx, int aColorIdx) const;
    void SetSkinColor(Object* aModel, int aIdx, int aGender) const;
    /// The cloth is material 1 of the man and material 0 of the woman; the other is bare skin.
    void SetEveryDayClothes(Object* aModel, int aIdx, int aMatIdx, int aGender) const;
    void SetCompetitionClothes(Object* aModel, int aIdx, int aGender) const;
    void SetHelmet(Object* aModel, bool aActive, int aGender) const;
    void SetHairhat(Object* aModel, bool aEnable, int aGender) const;
    void SetHairHatColor(Object* aModel, int aColorIdx, int aGender) const;

    static Vec2 GetSkinColorOffSet(int aIdx);
    static Vec2 GetHairColorOffSet(int aIdx);

    void Setup() {}
    /// Finds the female counterpart of every male part.
    void LoadFemaleObjects();
    /// Records every part's path in `WorldCustomCharData`.
    void LoadPaths();
    /// From just below the model to the part; empty for no part.
    static std::string GetObjetcPath(const Object* aModel, const Object* aPart);
    static std::vector<std::string> GetObjectsPath(const Object* aModel, const Objects& aParts);
    /// The female template's child named "f_" and the part's name; for "ed_body" it is "f_ed_mat".
    Object* GetFemaleLike(const Object* aPart) const;
    Objects GetFemaleLikeList(const Objects& aParts) const;

    void Awake() override;
    void Start() override { Prepare(); }

private:
    struct Look {
        int gender, beard, hat, hair, skinColor, hairColor, everyDayClothes, competitionClothes;
    };

    /// Loads the record and its paths, unless that has been done. A rider may be bound before this component starts.
    void Prepare();
    void Dress(Object& rider, bool competition, const Look& look);

    Ref<Object> _femaleEveryDayObject;
    Ref<Object> _femaleCompetitionObject;
    Objects _femaleHairObjects;
    Objects _femaleHatObjects;
    Ref<Renderer> _femaleSkinColorRenderer;
    Ref<Renderer> _femaleEveryDayClothesRender;
    Ref<Object> _femaleHelmet;
};

}  // namespace Kestrune
