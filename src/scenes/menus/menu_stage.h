#pragma once

#include "scenes/kit/kit.h"

/// What the menu scenes share: a horse on the left of the view, and a panel about it on the right.
namespace Kestrune {

class Camera;
class HorseCard;
class MenuNavigation;

/// The main camera of a menu, which sways gently as it looks at `target` from `offset`. Left to itself, it frames the
/// origin of a backdrop in the left of the screen.
Camera& AddMenuCamera(Vec3 target = {5, 5.5f, 0}, Vec3 offset = {0, 1.2f, -23});

/// An empty object at the origin, turned so that a horse made on it shows its side and looks toward the panel.
Object& AddHorseStand(std::string name, Object* parent = nullptr);

/// Gives `canvas` the exit state that `navigation` plays, in which it fades away.
void AddExitAnimation(Canvas& canvas, MenuNavigation& navigation);

/// Name, breed, gender and four bars with their figures, in the top 290 of a panel about 440 wide.
void AddHorseCard(Kit::Parent panel, HorseCard& card);
/// The four bars alone, 170 high, in a panel about 264 wider than they are. `suffix` ends the widgets' names.
void AddAttributeLines(Kit::Parent panel, HorseCard& card, float top, float barWidth, std::string_view suffix = {});

/// Two arrows at the ends of `place`, which is 84 high, with a text between them for "2/5".
struct Pager {
    Button& prior;
    Text& count;
    Button& next;
};
Pager AddPager(Kit::Parent parent, std::string priorName, std::string countName, std::string nextName,
               Kit::Place place);

/// A scene opened by its name finds neither a chosen horse nor the rider's look, which the farm brings. This supplies
/// whichever is missing; call it before adding what needs them.
void SupplyHorseAndRider();
void SupplyRiderLook();

}  // namespace Kestrune
