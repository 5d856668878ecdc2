/*
 * Builds the two loading scenes from one shared picture, with the bar and the status line in the
 * same places. The first hands its status line and exit button to a LoadDataMgr; the second hands
 * its bar to a progressbar.
 */
#include "player_data/startup/loading.h"
#include "scenes/kit/kit.h"
#include "scenes/startup/startup_scenes.h"
#include "scenes/workouts/workout_services.h"

namespace Kestrune {
namespace {

using namespace Kit;

/// The same flat picture for both loading scenes, so that one passes into the other unseen.
Canvas& AddLoadingPicture() {
    Canvas& canvas = AddCanvas();
    AddImage(canvas, "Picture", Sprite::Load("ui/loading"), Fill());
    AddIcon(canvas, "Logo", "ui/logo", Centre(0, 120, 560, 345));
    return canvas;
}

Image& AddEmptyBar(Canvas& canvas) {
    Image& bar = AddBar(canvas, "bar", Bottom(0, 44, 560, 34), kGold);
    bar.fillAmount = 0;
    return bar;
}

Text& AddStatusLine(Canvas& canvas, std::string_view key) {
    return AddLabel(canvas, "txtMsg", key, Bottom(0, 86, 700, 48), kHeading.Outlined());
}

}  // namespace

void BuildLoadDataScene() {
    Canvas& canvas = AddLoadingPicture();
    // The loader is not handed this bar, which keeps the picture the same as in the next scene.
    AddEmptyBar(canvas);
    auto& loader = canvas.object().Add<LoadDataMgr>();
    loader.txtMsg = AddStatusLine(canvas, "");
    loader.btnExit = AddButton(canvas, "btnExit", "startup.toTheFarm", BottomRight(kMargin, kMargin, 260, 84));
    loader.btnExit->onClick.Add(&loader, &LoadDataMgr::Exit_Click);
}

void BuildLoadBarScene() {
    // Runs before anything is built, so the services are already started when the progressbar is
    // added.
    StartWorkoutServices();
    Canvas& canvas = AddLoadingPicture();
    AddStatusLine(canvas, "startup.opening");
    canvas.object().Add<progressbar>().bar = AddEmptyBar(canvas);
}

}  // namespace Kestrune
