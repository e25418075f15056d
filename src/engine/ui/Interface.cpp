/*
 * Registers the interface's components and runs the canvases' two steps of a frame: layout then
 * touches, and later layout then world labels.
 */
#include "engine/ui/Interface.h"

#include "engine/content/ComponentTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasParticles.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ParticleAttractor.h"
#include "engine/ui/Slider.h"
#include "engine/ui/WorldLabel.h"
#include "engine/ui/WorldText.h"

namespace Engine::Interface {
namespace {

// Canvases come first, because their size is what the layout groups inside them have to work with.
void LayOutWidgets() {
    Canvas::FitAllToScreen();
    LayoutGroup::RebuildAll();
}

} // namespace

void RegisterComponents() {
    ComponentTypes::Register<Canvas, CanvasGroup, RectTransform, Image, Text, WorldText, WorldLabel>();
    ComponentTypes::Register<TouchArea, Button, Slider, InputField, Joystick>();
    ComponentTypes::Register<CanvasParticles, ParticleAttractor>();
    ComponentTypes::Register<LayoutElement, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
}

void HandleInput() {
    // Touches are dispatched after this, against widgets laid out for the present screen size.
    LayOutWidgets(); // The labels in the world take no touches: they are placed once, after the camera.
    TouchArea::DispatchTouches();
}

void UpdateLayout() {
    // Repeated to take in what the frame changed since HandleInput.
    LayOutWidgets();
    WorldLabel::PlaceAll();
}

} // namespace Engine::Interface
