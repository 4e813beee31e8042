// Shares saved drawings from the gallery, and serves storage when it shares the open one.
#pragma once

#include "engine/scene/found_in_scene.h"
#include "foundation/model/page_types.h"
#include "foundation/ports/picture_sharing.h"

namespace coloring {

class SocialManager : public FoundInScene<SocialManager>, public PictureSharing {
 public:
  // Each is hidden until its app is found.
  struct Config {
    Handle<Node> galleryFacebookButton;
    Handle<Node> galleryTwitterButton;
    Handle<Node> galleryWhatsappButton;
  };

  explicit SocialManager(Config config) : _config(std::move(config)) {}

  // On this device, at any time.
  bool FacebookInstalled() const { return _facebookInstalled; }

  // The mode is "all", "face", "mail", "twit" or "whatsapp". Without a drawing, the one that the user chose last.
  static void ShareImageFromGallery(std::string_view mode);
  static void ShareImageFromGallery(std::string_view mode, const PagePtr& coloringPage);
  static void ShareSavedPicture(const PagePtr& coloringPage, std::string_view message, sharingMethods method);

  static void ShareAppOnFacebook() {}
  static void OpenFacebookPage() {}

  void ShareImageTextureOnAndroidWithMethod(std::string_view message, const Bitmap& image,
                                            sharingMethods method) override;

 private:
  void OnCreate() override;

  Config _config;
  bool _facebookInstalled = false;
};

}  // namespace coloring
