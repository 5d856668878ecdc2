/*
 * Shows one linked app on the first button and opens its store page on a click. UIMgr_MoreApps
 * fetches a JSON document, keeps its name and link in moreLink, then fetches the picture; only
 * when that has arrived is the button shown and the link usable. MoreAppJsonController downloads a
 * document just to check that it parses, and separately puts a picture on a renderer.
 */
#include "player_data/extras/more_apps_loader.h"

#include <algorithm>

#include "engine/core/device.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "engine/graphics/renderer.h"
#include "engine/net/download.h"
#include "engine/ui/widgets.h"
#include "player_data/operator_settings.h"

namespace Kestrune {
namespace {

/// Only the maker's own pictures are fetched.
constexpr const char* kImageMark = "lumoria";
constexpr int kShortestLink = 10;

HttpRequest PlainRequest(const std::string& url) {
    return {.url = url, .timeoutSeconds = OperatorSettings::current().timeoutSeconds};
}

HttpRequest RequestWithHeaders(const std::string& url) {
    HttpRequest request = PlainRequest(url);
    request.headers = {{"Accept", "*/*"}, {"Accept-Encoding", "gzip, deflate"}, {"User-Agent", "runscope/0.1"}};
    return request;
}

void LogFailure(const std::string& error) {
    Log::Info("erro:{}", error);
}

bool IsStoreLink(const std::string& link) {
    // The whole host has to equal an entry of storeHosts, so an unlisted subdomain is refused.
    const std::string host = Http::HostOfHttps(link);
    return !host.empty() && std::ranges::count(OperatorSettings::current().storeHosts, host) > 0;
}

}  // namespace

std::optional<MoreAppJsonData> MoreAppJsonData::Parse(const std::string& text) {
    const Json json = Json::Parse(text).value_or(Json());
    if (!json.isObject()) return std::nullopt;
    return MoreAppJsonData{json["name"].AsString(), json["strLink"].AsString(), json["imageLink"].AsString()};
}

void UIMgr_MoreApps::Start() {
    DisableAllBtns();
    Instance = this;
}

void UIMgr_MoreApps::DisableAllBtns() {
    for (Object* button : btnLinks) SetActive(button, false);
}

void UIMgr_MoreApps::SetLink(Object& aObj) {
    aObj.SetActive(true);
    aObj.Get<RawImage>()->texture = moreLink->downloadedImage;
    SetActive(txtLoading, false);
}

void UIMgr_MoreApps::LoadMoreApp() {
    // Once the picture is in, later calls show it again without a new request.
    if (!btnLinks.empty() && moreLink && moreLink->loadDone) return SetLink(*btnLinks.front());
    // The flag is set before the URL is tested, so jsonURL has to be assigned before the first
    // call; a failed request is not repeated either.
    if (std::exchange(_loadCalled, true)) return;
    SetActive(txtLoading, true);
    if (jsonURL.empty()) return;

    Log::Info("chamando getData");
    Http::Send(RequestWithHeaders(jsonURL), [self = Ref(*this)](const HttpResponse& response) {
        // The component may have been destroyed before the response arrives.
        if (!self) return;
        Log::Info("leu o json");
        if (!response.ok()) return LogFailure(response.error);
        self->ReadDocument(response.body);
    });
}

void UIMgr_MoreApps::ReadDocument(const std::string& text) {
    const std::optional<MoreAppJsonData> document = MoreAppJsonData::Parse(text);
    if (!document) return LogFailure("The document cannot be read");
    moreLink = MoreAppLink{.label = document->name, .strLink = document->strLink};
    Log::Info(" strLink :{}", document->strLink);
    Log::Info(" imagem :{}", document->imageLink);
    // Testing for a button here is what allows the callback of FetchImage to use btnLinks.front(),
    // and moreLink is filled beforehand for the same callback.
    if (!btnLinks.empty() && Strings::Contains(document->imageLink, kImageMark)) FetchImage(document->imageLink);
}

void UIMgr_MoreApps::FetchImage(const std::string& url) {
    Http::GetTexture(RequestWithHeaders(url), [self = Ref(*this)](TexturePtr texture, const std::string& error) {
        if (!self) return;
        if (!texture) return LogFailure(error);
        moreLink->loadDone = true;
        // Stored before SetLink, which reads the texture from moreLink.
        moreLink->downloadedImage = std::move(texture);
        self->SetLink(*self->btnLinks.front());
        Log::Info("leu a imagem");
    });
}

void UIMgr_MoreApps::BtnLink_Click(int /*aIdx*/) {
    // A link of 9 characters is dropped here, while one of 10 goes on to the host check.
    if (!moreLink || !moreLink->loadDone || Strings::Length(moreLink->strLink) < kShortestLink) return;
    if (IsStoreLink(moreLink->strLink)) Device::OpenUrl(moreLink->strLink);
}

void MoreAppJsonController::LoadMoreApp() {
    if (std::exchange(_loadCalled, true) || jsonURL.empty()) return;
    Http::Send(PlainRequest(jsonURL), [](const HttpResponse& response) {
        if (response.ok() && !MoreAppJsonData::Parse(response.body)) LogFailure("The document cannot be read");
    });
}

void MoreAppJsonController::GetTexture(const std::string& aUrl, Object& aObj) {
    Http::GetTexture(PlainRequest(aUrl), [target = Ref(aObj)](TexturePtr texture, const std::string& /*error*/) {
        Renderer* renderer = target ? target->Get<Renderer>() : nullptr;
        // A picture for an object that has gone or has no renderer is dropped.
        if (texture && renderer) renderer->material().mainTexture = std::move(texture);
    });
}

}  // namespace Kestrune
