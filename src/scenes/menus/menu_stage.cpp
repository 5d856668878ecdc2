/*
 * Builds the pieces that several menu scenes have in common: a swaying camera, a turned stand for
 * a horse, the widgets that describe a horse, and the fade of a canvas on the way out. The widget
 * helpers store what they create in the caller's `HorseCard` or return it in a `Pager`, and leave
 * the texts empty for the code that owns the card. The fade is driven by the timer of a
 * `MenuNavigation`, which is read again each frame. The two Supply functions fill global state
 * that a scene opened on its own would lack, so they have to run before the models that use it are
 * made.
 */
#include "scenes/menus/menu_stage.h"

#include "competitions/jumping/match_manager.h"
#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "engine/graphics/camera.h"
#include "player_data/horse/default_horses.h"
#include "player_data/profile/profile_data.h"
#include "scenes/cast/rider_templates.h"
#include "scenes/menus/camera_drift.h"
#include "stable/menus/horse_card.h"
#include "stable/navigation/menu_navigation.h"
#include "world/look/world_custom_char.h"

namespace Kestrune {
namespace {

using namespace Kit;

class ExitFade : public Component {
public:
    explicit ExitFade(MenuNavigation& navigation) : _navigation(navigation) {}

    void LateUpdate() override {
        if (_navigation->timer() == 0) return;  // The canvas may have another way out.
        // The range is given from high to low, so alpha falls as the timer climbs: 1 near the
        // start, 0.5 halfway through `exitSeconds()`, and 0 once that time is reached.
        object().Get<CanvasGroup>()->alpha = SmoothStep(_navigation->exitSeconds(), 0, _navigation->timer());
    }

private:
    Ref<MenuNavigation> _navigation;
};

}  // namespace

Camera& AddMenuCamera(Vec3 target, Vec3 offset) {
    Camera& camera = Camera::CreateMain();
    camera.fieldOfView = 40;
    camera.object().Add<CameraDrift>(target, offset);
    return camera;
}

Object& AddHorseStand(std::string name, Object* parent) {
    return Object::Create(std::move(name), parent).SetPosition({-1, 0, 0}).SetRotation(Euler(0, 118, 0));
}

// The controller holds two states with nothing but a name; the second takes its name from
// `navigation`, so that the state it asks for exists. The `CanvasGroup` has to be on the canvas
// before `ExitFade` runs, which reads it without a check.
void AddExitAnimation(Canvas& canvas, MenuNavigation& navigation) {
    const AnimatorController states{.states = {{"In"}, {navigation.exitState()}}};
    navigation.canvasAnimator = canvas.object().Add<Animator>(std::make_shared<const AnimatorController>(states));
    canvas.object().GetOrAdd<CanvasGroup>();
    canvas.object().Add<ExitFade>(navigation);
}

void AddHorseCard(Parent panel, HorseCard& card) {
    card.txtName = AddLabel(panel, "txtName", "", TopLeft(28, 18, 326, 52), kTitle.Left());
    card.txtRace = AddLabel(panel, "txtRace", "", TopLeft(28, 66, 326, 34), kBody.In(kSoftInk).Left());
    card.spriteMale = Icon("male");
    card.spriteFemale = Icon("female");
    card.imgGender = AddIcon(panel, "imgGender", "horse", TopRight(24, 28, 56, 56));
    AddDivider(panel, TopBand(106, 8, 28));
    // The four lines are 36 high with gaps of 8, so they start at 122, 166, 210 and 254, and the
    // last ends at 290.
    AddAttributeLines(panel, card, 122, 176);
}

void AddAttributeLines(Parent panel, HorseCard& card, float top, float barWidth, std::string_view suffix) {
    struct Line {
        const char* name;
        Attribute attribute;
        // These refer to the card's own fields, so assigning to `line.bar` and `line.figure` below
        // fills in the card.
        Ref<Image>& bar;
        Ref<Text>& figure;
    };
    int row = 0;
    for (const Line& line : {Line{"Power", Attribute::power, card.imgPower, card.textPower},
                             Line{"Stamina", Attribute::stamina, card.imgStamina, card.textStamina},
                             Line{"Focus", Attribute::focus, card.imgFocus, card.textFocus},
                             Line{"Genetics", Attribute::genetics, card.imgGenetics, card.textGenetics}}) {
        line.bar = AddAttributeBar(panel, fmt::format("img{}{}", line.name, suffix), line.attribute,
                                   TopLeft(26, top, barWidth + 156, 36).Below(row, 8), barWidth);
        // `row` goes up only here, after the bar has used it, so that a bar and its figure share a
        // line.
        line.figure = AddLabel(panel, fmt::format("text{}{}", line.name, suffix), "",
                               TopRight(26, top, 54, 36).Below(row++, 8), kStrong.Right());
    }
}

Pager AddPager(Parent parent, std::string priorName, std::string countName, std::string nextName, Place place) {
    RectTransform& pager = AddGroup(parent, "Pager", place);
    return {AddRoundButton(pager, std::move(priorName), "left", Left(0, 0, 84, 84)),
            AddLabel(pager, std::move(countName), "", Fill(88, 0, 88, 0), kHeading),
            AddRoundButton(pager, std::move(nextName), "right", Right(0, 0, 84, 84))};
}

void SupplyRiderLook() {
    if (!WorldCustomChar::instance) Cast::AddRiderLook();
}

void SupplyHorseAndRider() {
    SupplyRiderLook();

    // A reference, so the assignment below stores the horse in the match manager itself. A horse
    // chosen earlier is left untouched; otherwise the first grown horse is taken, or the first of
    // `horsesG2` if the profile has none.
    HorsePtr& chosen = MatchManager::instance().horsePlayerSelected;
    if (chosen) return;
    const ProfileData& profile = ProfileData::instance();
    const std::vector<HorsePtr> grown = profile.GetNotCalfHorses(true, true);
    chosen = grown.empty() ? DefaultHorses::instance().horsesG2.front() : grown.front();
    chosen->CalculeAttrs(profile.estimatedServerTime());
}

}  // namespace Kestrune
