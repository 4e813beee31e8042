// Fills that blend between a colour at each corner of a graphic, fixed or following the picker.
#pragma once

#include <array>

#include "engine/gfx/graphic.h"
#include "ui/picker/color_picker.h"

namespace coloring::Tintkit {

// Bottom left, top left, top right, bottom right.
using CornerColors = std::array<Color, 4>;

class GradationUI : public MeshEffect {
 public:
  bool useAlpha = false;
  CornerColors colors{kBlack, kWhite, Color{1, 0, 0}, kBlack};

  // After a change of the two above.
  void UpdateColors() { SetMeshDirty(); }

  void ModifyMesh(Mesh& mesh) override;
};

// Shows the colours that the picker's would become along two axes.
class GradationRect : public PickerWidget<GradationUI> {
 public:
  GradationRect(ColorAxis X_Axis, ColorAxis Y_Axis) : _xAxis(X_Axis), _yAxis(Y_Axis) {}

  void UpdateUIC(Color color);
  void UpdateUIH(HSV hsv);

 private:
  void Listen(ColorPicker& picker) override;

  template <class Model>
  void Spread(Model base, float* (*componentOf)(Model&, ColorAxis), Color (*toColor)(Model));

  ColorAxis _xAxis, _yAxis;
};

// Is as opaque as the picker's colour is far along an axis.
class AlphaRect : public PickerWidget<GradationUI> {
 public:
  struct Config {
    ColorAxis Property = ColorAxis::None;
    bool InverseValue = false;
  };

  explicit AlphaRect(Config config) : _config(config) {}

  void UpdateUI(HSV hsv);

 private:
  void Listen(ColorPicker& picker) override { picker.OnChange_HSV.Subscribe(this, &AlphaRect::UpdateUI); }

  Config _config;
};

// A rectangle of many small cells. Two triangles would show a crease along their diagonal under a gradation.
class GradationSurface : public Graphic {
  void BuildMesh(Mesh& mesh) override;
};

}  // namespace coloring::Tintkit
