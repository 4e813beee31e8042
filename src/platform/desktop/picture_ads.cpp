/*
 * Fills ads with random pictures and draws them on UI layers of their own. LoadAd starts a task
 * that picks a picture one frame later and then reports success or failure. A banner appears by
 * itself once filled, unless it is hidden, while an interstitial waits for Show and uses its
 * picture up. Whether an ad is on screen is read from the layer's handle, which Remove does not
 * reset: the code relies on it turning false when the node is destroyed.
 */
#include "platform/desktop/picture_ads.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/task.h"
#include "engine/gfx/image.h"
#include "engine/gfx/rounded_rect.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "platform/device.h"
#include "platform/remote_config.h"

namespace coloring {
namespace {

constexpr float kBannerAspect = 6.4f;
constexpr std::string_view kExtension = ".png";

// The kind is a prefix of the file name. With the folder "Ads" and the kind "banner",
// "Ads/banner2.png" stays, while "Ads/interstitial.png" and "Ads/banner.jpg" are dropped. The
// setting is read at each call, so a new value counts from the next one.
std::vector<std::string> PicturePaths(const std::string& kind) {
  const std::optional<std::string> folder = RemoteConfig::Get().GetString("desktop_ads_folder");
  if (!folder || folder->empty()) return {};
  std::vector<std::string> paths = Resources::List(*folder);
  std::erase_if(paths, [&](const std::string& path) {
    return !path.starts_with(*folder + "/" + kind) || !path.ends_with(kExtension);
  });
  return paths;
}

// Empty if there is none.
Sprite RandomPicture(const std::string& kind) {
  const std::vector<std::string> paths = PicturePaths(kind);
  if (paths.empty()) return {};
  const std::string_view path = paths[Random::Range(0, static_cast<int>(paths.size()))];
  // LoadSprite is given the path without its extension: "Ads/banner2.png" is loaded as
  // "Ads/banner2".
  return LoadSprite(path.substr(0, path.size() - kExtension.size()));
}

// What a banner and an interstitial share: a picture that is loaded, and a layer over the whole app.
template <class Kind>
class PictureAd : public Kind {
 public:
  explicit PictureAd(std::string pictureKind) : _pictureKind(std::move(pictureKind)) {}
  ~PictureAd() override { Remove(); }

  void LoadAd(const AdRequest& /*request*/) override { Tasks::Start(*this, Load()); }

 protected:
  const Sprite& Picture() const { return _picture; }
  void UsePictureUp() { _picture = {}; }
  bool IsShown() const { return static_cast<bool>(_layer); }

  Node& AddLayer(std::string name, int order) {
    Remove();
    _layer = Scene::AddUiRoot(Scene::Root(), std::move(name));
    _layer->SetSorting(AdsSdk::kSortingLayer, order);
    _layer->SetLayer("UI");
    return *_layer;
  }

  void Remove() {
    if (_layer) _layer->Destroy();
  }

  virtual void OnFilled() {}

 private:
  Task Load() {
    // The wait lets LoadAd return before either event is raised, even though the picture is at
    // hand.
    co_await NextFrame();
    _picture = RandomPicture(_pictureKind);
    // This runs before OnAdLoaded, so a banner that is not hidden is already up when the listeners
    // hear of it.
    if (_picture) OnFilled();
    _picture ? this->OnAdLoaded.Raise() : this->OnAdFailedToLoad.Raise("No fill");
  }

  std::string _pictureKind;
  Sprite _picture;
  Handle<Node> _layer;
};

class PictureBanner : public PictureAd<BannerView> {
 public:
  explicit PictureBanner(float width) : PictureAd("banner"), _width(width) {}

  glm::vec2 SizeInPixels() const override {
    // A width of 640 pixels gives a height of 640 / 6.4 = 100. The height depends on the pictures
    // in the folder, not on a loaded one, so it is known before LoadAd.
    return {_width, PicturePaths("banner").empty() ? 0 : std::round(_width / kBannerAspect)};
  }

  void Hide() override {
    _isHidden = true;
    Remove();
  }

  void Show() override {
    _isHidden = false;
    // Without a picture, Show only clears the hidden flag, and OnFilled brings the banner up
    // later.
    if (!Picture() || IsShown()) return;
    // Layout is in UI units: 100 pixels at 2 pixels per unit make a height of 50.
    const float height = SizeInPixels().y / Screen::PixelsPerUiUnit();
    Node& banner = AddLayer("AdBannerLayer", 0).AddChild("AdBanner", Placement::Bottom(height));
    banner.Add<Image>(Image::Config{.sprite = Picture()});
    // A picture leads nowhere, so what a tap opens is over at once.
    banner.Add<Button>().OnClick.Subscribe(this, [this] {
      OnAdOpening.Raise();
      OnAdClosed.Raise();
    });
  }

 private:
  void OnFilled() override {
    // Show does nothing while a layer is up, so the old banner must go first or a reload would
    // keep showing the old picture.
    Remove();
    if (!_isHidden) Show();
  }

  float _width;
  bool _isHidden = false;
};

class PictureInterstitial : public PictureAd<InterstitialAd> {
 public:
  PictureInterstitial() : PictureAd("interstitial") {}

  bool IsLoaded() const override { return static_cast<bool>(Picture()); }

  void Show() override {
    if (!IsLoaded()) return;
    Node& layer = AddLayer("AdInterstitial", 1);
    // The backing catches touches, so they do not reach the app under the ad. The order 1 puts
    // this layer above a banner's 0.
    layer.Add<Image>(Image::Config{.color = kBlack, .raycastTarget = true});
    layer.AddChild("AdPicture", Placement::Fill())
        .Add<Image>(Image::Config{.sprite = Picture(), .preserveAspect = true});
    // From here on IsLoaded is false, so another Show needs another LoadAd. The Image above
    // already has its sprite.
    UsePictureUp();

    Node& close = layer.AddChild("AdClose", Placement::At(anchor::kTopRight, {-45, -45}, {54, 54}));
    close.Add<RoundedRect>(RoundedRect::Config{.radius = RoundedRect::kRound});
    close.AddChild("Icon", Placement::Centered({26, 26})).Add<Image>(Image::Config{LoadSprite("Icons/x-lg"), kBlack});
    close.Add<Button>().OnClick.Subscribe(this, &PictureInterstitial::Close);
    Tasks::Start(*this, CloseOnBackKey());
    OnAdOpening.Raise();
  }

 private:
  Task CloseOnBackKey() {
    while (IsShown()) {
      // Waiting before the check keeps the key press of the frame that opened the ad from closing
      // it as well.
      co_await NextFrame();
      if (Input::BackPressed()) Close();
    }
  }

  void Close() {
    // The button and the back key can both get here for one ad; only the first raises OnAdClosed.
    if (!IsShown()) return;
    Remove();
    OnAdClosed.Raise();
  }
};

}  // namespace

// A density of 320 gives a scale of 2, so a banner asked for at width 400 becomes 800 pixels wide
// and 125 high.
float PictureAds::DeviceScale() const { return Device::Get().Density() / 160; }

std::unique_ptr<BannerView> PictureAds::CreateAdaptiveBanner(const std::string& /*unitId*/, int width) {
  return std::make_unique<PictureBanner>(static_cast<float>(width) * DeviceScale());
}

std::unique_ptr<InterstitialAd> PictureAds::CreateInterstitial(const std::string& /*unitId*/) {
  return std::make_unique<PictureInterstitial>();
}

}  // namespace coloring
