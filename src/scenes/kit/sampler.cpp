/*
 * Lays out one screen that shows the kit at work, with made-up figures in place of game data.
 * BuildKitSampler makes three canvases: a backdrop, the screen itself and one above it for
 * dialogs. The two dialogs are built hidden and handed to the functions that add the buttons which
 * open them. Their own buttons hide them again, so they are built once and reused.
 */
#include "scenes/kit/sampler.h"

#include "engine/core/assets.h"
#include "engine/scene/scene.h"
#include "player_data/messages/translator_manager.h"
#include "scenes/catalogue.h"
#include "scenes/kit/kit.h"

namespace Kestrune {
namespace {

using namespace Kit;

// `dialog` is what the buy button shows, so it must exist before this panel is built.
void AddHorsePanel(Canvas& canvas, Object& dialog) {
    Image& panel = AddPanel(canvas, "panelHorse", Right(kMargin, -56, 430, 560));
    AddRibbon(panel, "txtName", "sampler.horse", Top(0, -30, 340, 72));
    AddLabel(panel, "txtRace", "sampler.race", TopBand(48, 32), kSmall);
    AddIcon(panel, "imgGender", "female", TopRight(28, 46, 36, 36));
    for (int row = 0; row < 6; ++row) {
        // Each row is 44 below the last, so the sixth ends at 348, just above the divider at 358.
        // The fills fall from 1 to 0.15 to show bars of different lengths. The six rows match the
        // six values of Attribute, which the cast relies on.
        AddAttributeBar(panel, "bar", Attribute(row), Top(0, 92, 374, 36).Below(row, 8)).fillAmount =
            1 - 0.17f * float(row);
    }
    AddDivider(panel, TopBand(358, 12));

    Image& price = AddPanel(panel, "Price", TopBand(378, 56), Surface::well);
    AddAmount(price, "txtCoinsPrice", "coin", Centre(-60, 0, 130, 40)).text = "1200";
    AddAmount(price, "txtGemsPrice", "gem", Centre(100, 0, 110, 40)).text = "15";
    AddButton(panel, "btnBuy", "common.buy", Bottom(0, 26, 280, 84), Tone::green, "cart")
        .onClick.Add(&dialog, [&dialog] { dialog.SetActive(true); });
}

void AddFormPanel(Canvas& canvas) {
    Image& panel = AddPanel(canvas, "panelForm", TopLeft(kMargin, 116, 400, 350));
    AddInput(panel, "inputName", "sampler.name", TopBand(24, 60)).characterLimit = 40;
    AddToggle(panel, "toggle", "sampler.toggle", TopBand(92, 56)).SetIsOn(true);
    AddSlider(panel, "slider", TopBand(148, 56), 0, 1, 0.6f);

    const char* rations[] = {"hay", "oats", "apple"};
    for (int index = 0; index < 3; ++index) {
        // The cards stand at -120, 0 and 120 from the middle and together take 348 of the panel's
        // 400.
        Button& card = AddCard(panel, fmt::format("card_{}", index), Bottom(0, 24, 108, 114).InRow(index, 3));
        // The card's face is the image on the button's own object, so changing that sprite is all
        // it takes to mark the card as chosen.
        if (index == 1) card.object().Get<Image>()->sprite = SpriteOf(Surface::cardSelected);
        AddIcon(card, "Icon", rations[index], Top(0, 8, 64, 64));
        // The prices come out as 10, 25 and 40.
        AddAmount(card, "txtPrice", "coin", Bottom(2, 10, 72, 28), kSmall.Bold()).text =
            std::to_string(10 + 15 * index);
    }
}

void AddButtons(Canvas& canvas, Object& icons) {
    // On a canvas 1280 wide this spans 446 to 806, between the form, which ends at 420, and the
    // horse panel, which starts at 830.
    RectTransform& column = AddGroup(canvas, "Buttons", Top(-14, 116, 360, 400));
    // Three tiles of 112 with gaps of 12 fill the column's 360 exactly, as do two cells of 174
    // below.
    Button& showIcons = AddTileButton(column, "btnIcons", "sampler.icons", "horse", Top(0, 0, 112, 120).InRow(0, 3));
    showIcons.onClick.Add(&icons, [&icons] { icons.SetActive(true); });
    AddTileButton(column, "btnSignal", "sampler.signal", "cup_gold", Top(0, 0, 112, 120).InRow(1, 3))
        .onClick.Add(&canvas, [&canvas] {
            // Each tap makes a new signal, which destroys itself, so there is nothing to hide or
            // reuse here.
            Object::Instantiate("Signal", Signal("common.wellDone", "rosette"), &canvas.object());
        });
    AddTileButton(column, "btnLanguage", "sampler.language", "globe", Top(0, 0, 112, 120).InRow(2, 3), Tone::brown)
        .onClick.Add(&canvas, [&canvas] {
            using enum TranslatorManager::EIdioma;
            // The canvas's own object must carry a TranslatorManager, as the result of Get is used
            // unchecked. Each tap switches to the language that is not in use.
            canvas.object().Get<TranslatorManager>()->Change_Click(TranslatorManager::isChinese() ? orignal : chines);
        });

    const Place cell = TopLeft(0, 136, 174, 64);
    AddButton(column, "btnBrown", "common.cancel", cell.Cell(0, 2));
    AddButton(column, "btnRed", "common.sell", cell.Cell(1, 2), Tone::red, "tag");
    AddButton(column, "btnGold", "common.continue", cell.Cell(2, 2), Tone::gold);
    AddButton(column, "btnOff", "common.confirm", cell.Cell(3, 2), Tone::green).interactable = false;
    AddLabel(column, "txtOver", "sampler.over", TopBand(290, 84, 0), kHeading.Outlined());
}

void AddRidingControls(Canvas& canvas) {
    AddStick(canvas, "Stick", BottomLeft(32, 24, 200, 200));
    AddRoundButton(canvas, "btnJump", "jump", BottomLeft(256, 24, 128, 128), Tone::green);
    AddRoundButton(canvas, "btnMount", "mount", BottomLeft(400, 24, 96, 96), Tone::cream);
    AddRoundButton(canvas, "btnCamera", "camera", BottomLeft(512, 24, 72, 72));
    AddIconButton(canvas, "btnPrior", "left", BottomLeft(612, 24, 72, 72));
    AddIconButton(canvas, "btnNext", "right", BottomLeft(696, 24, 72, 72));
    AddCounter(canvas, "txtTime", "clock", BottomLeft(420, 150, 160, 48)).text = "01:15";
    // Its middle is 174 from the bottom, level with that of the counter beside it: 162 + 12 and
    // 150 + 24.
    AddBar(canvas, "barTime", BottomLeft(604, 162, 190, 24), kGold).fillAmount = 0.7f;
}

Object& AddQuestion(Canvas& canvas) {
    const Dialog dialog = AddDialog(canvas, "Question", "common.buy");
    // The bottom inset of 124 keeps the words clear of the button row, which takes the lowest 120.
    AddLabel(dialog.panel, "txtQuestion", "sampler.question", Fill(40, 52, 40, 124));
    // Captures the object that `root` refers to, not the local Dialog, so the handlers still work
    // after this function returns.
    const auto close = [&root = dialog.root] { root.SetActive(false); };
    AddButton(dialog.buttons, "btnCancel", "common.cancel", Sized(220, 84)).onClick.Add(close);
    AddButton(dialog.buttons, "btnConfirm", "common.confirm", Sized(220, 84), Tone::green).onClick.Add(close);
    // A dialog starts active, so it is hidden here until the buy button shows it.
    close();
    return dialog.root;
}

Object& AddIconSheet(Canvas& canvas) {
    const Dialog dialog = AddDialog(canvas, "Icons", "sampler.icons", {1200, 640});
    // Counts on through both folders, so that the glyphs follow the icons in the same grid.
    int index = 0;
    for (const auto& [folder, tint] : {std::pair{"textures/ui/icons", kWhite}, {"textures/ui/glyphs", kBrown}}) {
        for (const std::string& file : Assets::List(folder)) {
            // Cuts "textures/ui/icons/coin.png" down to "coin". Without a slash, npos + 1 wraps to
            // 0 and the name starts at the beginning.
            const std::size_t start = file.rfind('/') + 1;
            const std::string name = file.substr(start, file.rfind('.') - start);
            // Steps of 71 put the sixteenth column's right edge at 1165 of 1200. Eight rows end at
            // 619 of 640, so the panel holds 128 pictures.
            AddIcon(dialog.panel, name, name, TopLeft(38, 60, 62, 62).Cell(index++, 16, 9), tint);
        }
    }
    AddCloseButton(dialog.panel, "btnClose").onClick.Add([&root = dialog.root] { root.SetActive(false); });
    dialog.root.SetActive(false);
    return dialog.root;
}

}  // namespace

void BuildKitSampler() {
    // One below the screen's order, so that it is drawn behind everything else.
    Canvas& backdrop = AddCanvas("Backdrop", kScreenOrder - 1);
    AddImage(backdrop, "Meadow", {}, Fill(), Color::Hex(0x7fb257));
    AddImage(backdrop, "Sky", SpriteOf(Surface::fade), Fill(), Color::Hex(0xa9d8f5));

    Canvas& dialogs = AddCanvas("Dialogs", kMessageOrder);
    const ScreenFrame screen = AddScreen("sampler.title");
    screen.back.onClick.Add([] { Scene::Load(kFirstScene); });
    const Wallet wallet = AddWallet(screen.canvas);
    wallet.coins.text = "12450";
    wallet.gems.text = "38";

    // The question is built first, as an argument, because the panel's button needs its root.
    AddHorsePanel(screen.canvas, AddQuestion(dialogs));
    AddFormPanel(screen.canvas);
    AddButtons(screen.canvas, AddIconSheet(dialogs));
    AddRidingControls(screen.canvas);
}

}  // namespace Kestrune
