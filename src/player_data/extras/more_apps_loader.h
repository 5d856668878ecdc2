#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace Kestrune {

class Text;
class Texture;

/// The cross-promotion document.
struct MoreAppJsonData {
    std::string name;
    std::string strLink;
    std::string imageLink;

    /// Nothing when the text is not a JSON object.
    static std::optional<MoreAppJsonData> Parse(const std::string& text);
};

/// Downloads the entry of another of the maker's apps, shows its picture on a button and opens its store page.
class UIMgr_MoreApps : public Component {
public:
    struct MoreAppLink {
        std::string label;
        std::string strLink;
        std::shared_ptr<Texture> downloadedImage;
        bool loadDone = false;  ///< The picture has come too.
    };

    static inline Ref<UIMgr_MoreApps> Instance;
    /// Kept for the run, so that later scenes need no download.
    static inline std::optional<MoreAppLink> moreLink;

    std::vector<Ref<Object>> btnLinks;  ///< Only the first is used; it carries a raw image.
    Ref<Text> txtLoading;
    std::string jsonURL;  ///< When empty, nothing is requested.

    void Init() { LoadMoreApp(); }
    /// Shows the entry, or starts its download, once in this component's life.
    void LoadMoreApp();
    /// Opens the entry's link, if it is an https address at one of the stores.
    void BtnLink_Click(int aIdx);
    void SetLink(Object& aObj);
    void DisableAllBtns();

    void Start() override;

private:
    void ReadDocument(const std::string& text);
    void FetchImage(const std::string& url);

    bool _loadCalled = false;
};

/// The older loader of the same document, which keeps nothing of it.
class MoreAppJsonController : public Component {
public:
    std::string jsonURL;

    void LoadMoreApp();
    /// Downloads a picture onto the material of the object's renderer.
    void GetTexture(const std::string& aUrl, Object& aObj);

private:
    bool _loadCalled = false;
};

}  // namespace Kestrune
