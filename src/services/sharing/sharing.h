// Sends pictures and texts to other apps. A picture goes as a numbered file in a private folder, where only the latest
// stays. Whatever fails, the user is told.
#pragma once

#include <map>
#include <string>

#include "engine/core/bytes.h"
#include "engine/core/handle.h"
#include "foundation/ports/picture_sharing.h"

namespace coloring {

class Sharing {
 public:
  // Every other operation does this first.
  static void Initialize();

  static const std::map<sharingMethods, std::string>& Packagenames();
  static void SetPuzzlePackage();
  static bool IsPackageInstalledOnAndroid(sharingMethods method);

  static void ShareImageTextureOnAndroidWithMethod(std::string_view message, const Bitmap& image,
                                                   sharingMethods method);

  // A file of the data folder. A raw one is first converted to a JPEG beside it.
  static void ShareImageFileOnAndroidWithMethod(std::string_view message, std::string imageFileName,
                                                sharingMethods method);

  static void ShareImageAndTextThroughFileProvider(std::string_view fileName, std::string_view basePathName,
                                                   std::string_view folderName, std::string_view message,
                                                   sharingMethods method);
  static void ShareTextOnAndroidWithMethod(std::string_view message, sharingMethods method);

  static std::string getNewFileNameAndDeleteOldFile(std::string_view extension);

  static void TellThatSharingFailed();

 private:
  struct State : Object {
    std::map<sharingMethods, std::string> packagenames;
    std::string lastFileName;
    int fileNumber = 0;
    bool isInitDone = false;
  };

  static void ShareJpeg(std::string_view message, ByteView jpeg, sharingMethods method);
  static void Send(std::string type, std::string file, std::string_view message, sharingMethods method);

  static inline PerRun<State> _state;
};

}  // namespace coloring
