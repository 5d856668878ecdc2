/*
 * Builds the dialog in which a horse is chosen from a sliding strip of cards. One hidden rig, a
 * model horse and a camera, serves all the cards, and each card shows its own render texture, so a
 * photo can stay on a card while the rig is used for the next. AddHorsePicker creates the
 * component first, then lets AddPhotoRig and AddSlot fill its fields, and leaves dialog, rig and
 * cards inactive.
 */
#include "scenes/overlays/horse_picker.h"

#include "engine/graphics/camera.h"
#include "scenes/cast/horse_models.h"
#include "scenes/overlays/picker_card.h"
#include "world_ui/pickers/wui_pick_horse.h"

namespace Kestrune {
namespace {

using namespace Kit;

constexpr int kVisibleSlots = 3;
constexpr float kSlotWidth = 296, kSlotHeight = 424, kSlotGap = 12;
constexpr float kPhotoWidth = 264, kPhotoHeight = 200;
constexpr float kPhotoDensity = 2;  // texels to a unit
constexpr float kBarWidth = 124;

/// A horse that only the picker's camera sees, from the front and a little to its left, with the sun on its face.
void AddPhotoRig(WUI_PickHorse& picker) {
    // Far below the origin, to keep the rig apart from the scene's own objects.
    Object& rig = Object::Create("PhotoRig").SetPosition({0, -500, 0});
    picker.model = rig.AddChild("Model");
    picker.model->layer = Layer::photo;
    Cast::AddWorldHorse(*picker.model, Cast::HorseUse::display);

    Object& lens = rig.AddChild("cameraPhoto").SetLocalPosition({-13, 7.6f, 15.5f});
    auto& camera = lens.LookAt(rig.TransformPoint({0, 6.75f, 3.3f})).Add<Camera>();
    camera.fieldOfView = 17;
    // Limits the lens to the layer given to the model above, so nothing else gets into a photo.
    camera.cullingMask = MaskOf(Layer::photo);
    // A clear background lets the sky behind the photo show through on the card.
    camera.background = kClear;
    camera.daylight.sunBearing = 330;
    camera.daylight.sunElevation = 30;
    picker.cameraPhoto = camera;
    // Lens and rig both start inactive, so both must be switched on before a photo can be taken.
    lens.SetActive(false);
    rig.SetActive(false);
}

void AddSlot(WUI_PickHorse& picker, Parent strip, int index) {
    // A card begins at 6 + index * 308, so the four stand at 6, 314, 622 and 930. The strip is 3 *
    // 308 = 924 wide, which puts the last one just outside it.
    Button& slot = AddPickerCard(strip, "horsePanels_" + std::to_string(index),
                                 Left(kSlotGap / 2, 0, kSlotWidth, kSlotHeight).Beside(index, kSlotGap));
    Image& sky = AddImage(slot, "Backdrop", {}, Top(0, 16, kPhotoWidth, kPhotoHeight), Color::Hex(0xdcebc0));
    AddImage(sky, "Sky", SpriteOf(Surface::fade), Fill(), Color::Hex(0x8ec5ee));
    RawImage& photo = AddRawImage(sky, "Photo", Fill());
    // 528 by 400 texels, twice the size on the card in each direction.
    photo.texture = Texture::RenderTarget(int(kPhotoWidth * kPhotoDensity), int(kPhotoHeight * kPhotoDensity));
    AddImage(sky, "Frame", SpriteOf(Surface::frame), Fill(-4), kBrown);
    // Rich text is off so that a name containing markup characters is shown as it is written.
    AddLabel(slot, "Name", "", TopBand(222, 44, 16), kHeading).richText = false;

    const Place line = Top(0, 268, kPhotoWidth, 32);
    const Image& power = AddAttributeBar(slot, "Bar_power", Attribute::power, line, kBarWidth);
    AddImage(*power.object().parent(), "bg_att", {}, Fill()).SetEnabled(false);
    AddAttributeBar(slot, "Bar_Stam", Attribute::stamina, line.Below(1, 3), kBarWidth);
    AddAttributeBar(slot, "Bar_Fit", Attribute::fitness, line.Below(2, 3), kBarWidth);
    AddAttributeBar(slot, "Bar_Morale", Attribute::morale, line.Below(3, 3), kBarWidth);

    slot.object().SetActive(false);
    // The two lists grow together: entry n of both belongs to the same card.
    picker.horsePanels.push_back(slot.rectTransform());
    picker.renderTextures.push_back(photo.texture);
}

}  // namespace

WUI_PickHorse& AddHorsePicker(std::string_view titleKey) {
    const Dialog dialog = AddDialog(AddCanvas("HorsePicker", kSignalOrder + 1), "pickHorse", titleKey, {1140, 614});
    dialog.panel.rectTransform().anchoredPosition.y = -12;
    auto& picker = dialog.root.Add<WUI_PickHorse>();
    picker.numVisibleSlots = kVisibleSlots;
    picker.selectedPanelColor = kGreen;
    AddPhotoRig(picker);

    RectTransform& strip =
        AddGroup(dialog.panel, "Strip", Top(0, 58, kVisibleSlots * (kSlotWidth + kSlotGap), kSlotHeight));
    // Cuts off what lies beyond the strip, such as the spare card and those that are sliding out.
    strip.object().Add<Mask>();
    // The bound is inclusive: one card more than fits, to slide in while another leaves.
    for (int index = 0; index <= kVisibleSlots; ++index) AddSlot(picker, strip, index);

    picker.btnPrior = AddRoundButton(dialog.panel, "btnPrior", "left", Left(16, 36, 84, 84));
    picker.btnNext = AddRoundButton(dialog.panel, "btnNext", "right", Right(16, 36, 84, 84));
    picker.BtnCancel = AddButton(dialog.buttons, "BtnCancel", "common.cancel", Sized(240, 84));
    picker.BtnConfirm = AddButton(dialog.buttons, "BtnConfirm", "common.confirm", Sized(240, 84), Tone::green);
    dialog.root.SetActive(false);
    return picker;
}

}  // namespace Kestrune
