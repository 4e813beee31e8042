// The fonts in the resource folder and no others, so that text looks the same on every machine and starting does not
// wait for a scan of the system's fonts.
#pragma once

#include <fontconfig/fontconfig.h>
#include <pango/pango.h>

#include "engine/core/owned.h"
#include "engine/text/font.h"

namespace coloring {

class FontSet {
 public:
  // The run's own, loaded at first use.
  static FontSet& Get();

  FontSet();
  ~FontSet();

  // Unhinted, so that a text has the same shape at every scale.
  PangoContext* Context() const { return _context.get(); }

  // The font's family and then the fallback families, as Pango takes them.
  static std::string FamilyList(const Font& font);

  bool Covers(const Font& font, char32_t character) const;

 private:
  Owned<FcConfig, FcConfigDestroy> _config;
  Owned<PangoFontMap, g_object_unref> _fontMap;
  Owned<PangoContext, g_object_unref> _context;
};

}  // namespace coloring
