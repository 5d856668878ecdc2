#include "app/game.h"

#include <stdexcept>

#include <fmt/format.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/frame.h"
#include "engine/graphics/render_device.h"
#include "engine/net/http.h"
#include "engine/scene/scene.h"
#include "engine/scene/stage.h"
#include "engine/storage/files.h"
#include "engine/storage/prefs.h"
#include "engine/ui/ui_system.h"
#include "platform/curl_http_device.h"
#include "scenes/catalogue.h"
#include "scenes/services.h"

namespace Kestrune {
namespace {

constexpr const char* kSceneAfterStartUp = "R7 Scene_LoadBar";

/// A software renderer frees and takes again many megabytes in each frame; handing them back to the system every
/// time can halve the frame rate.
void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_MMAP_THRESHOLD, 16 << 20);
}

/// Touching fresh memory page by page is a third of the time that a scene takes to open. So the heap is widened at
/// once, which costs nothing until it is used, and asked for in huge pages.
void UseHugePages() {
    constexpr int kReserve = 256 << 20;
    constexpr std::size_t kMoreThanIsFree = 8 << 20;
    mallopt(M_TOP_PAD, kReserve);
    char* const oldEnd = static_cast<char*>(sbrk(0));
    void* volatile widening = std::malloc(kMoreThanIsFree);
    std::free(widening);
    madvise(oldEnd, static_cast<char*>(sbrk(0)) - oldEnd, MADV_HUGEPAGE);
}

void Open(std::string_view scene) {
    Scene::Load(scene);
    Scene::ChangeIfAsked();
}

/// Goes through the login and the loading of the player's data, as a player who enters at once would.
void RunStartUp() {
    constexpr int kMostFrames = 10;
    Frame::Run(Time::kFixedStep);
    Open("R7 Scene_LoadData");
    for (int i = 0; i < kMostFrames && Scene::name() != kSceneAfterStartUp; ++i) Frame::Run(Time::kFixedStep);
}

}  // namespace

Game::Game(const GameOptions& options) {
    KeepFreedMemory();
    UseHugePages();
    RegisterScenes();
    if (!options.scene.empty() && !Scene::Exists(options.scene)) {
        throw std::runtime_error(
            fmt::format("there is no scene \"{}\"; choose one of: {}", options.scene, fmt::join(Scene::Names(), ", ")));
    }
    Random::Seed(options.seed);
    Time::SetNow(options.now);
    Files::OpenDataFolder(options.dataFolder);
    Prefs::Open();

    Http::SetDevice(MakeCurlHttpDevice());
    StartServices();
    Stage::Get().RunStarts();
    Open(kFirstScene);
    if (!options.scene.empty()) OpenAfterStartUp(options.scene);
}

void Game::OpenAfterStartUp(const std::string& scene) {
    RunStartUp();
    Open(scene);
}

Game::~Game() {
    Stage::Get().Clear(/*keptToo=*/true);
    Http::SetDevice(nullptr);
    Prefs::Close();
    Files::CloseDataFolder();
}

void Game::Draw(RenderDevice& device) {
    device.DrawScreen(UiSystem::BuildOverlay());
}

}  // namespace Kestrune
