#include "platform/desktop/window/error_dialog.h"

#include <SDL.h>

namespace coloring {

// It needs no SDL_Init, and says by its result only what the user will not see anyway.
void ShowErrorDialog(const std::string& title, const std::string& message) {
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace coloring
