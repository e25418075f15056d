/*
 * Edits a line of UTF-8 text while `editing` is set, and mirrors it in a label. A click turns
 * editing on; Update then applies the keys of each frame until the field is left or disabled.
 */
#include "engine/ui/InputField.h"

#include "engine/content/Fields.h"
#include "engine/platform/Input.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace Engine {
namespace {

// Continuation bytes have the top bits 10. In "é", C3 A9, only C3 counts.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

void EraseLastCharacter(std::string& text) {
    while (!text.empty() && !StartsCharacter(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

} // namespace

void InputField::Describe(Fields& fields) {
    TouchArea::Describe(fields);
    fields("label", label);
    fields("text", text);
    fields("maxLength", maxLength, Above(0));
}

// The limit is not applied here; a longer text is cut from its end once editing starts.
void InputField::SetText(std::string_view value) {
    text = value;
    Show();
}

void InputField::OnCreate() {
    TouchArea::OnCreate();
    Show();
}

void InputField::OnDisable() {
    TouchArea::OnDisable();
    SetEditing(false);
}

void InputField::OnRelease(bool clicked) {
    if (clicked) SetEditing(true);
}

void InputField::Update() {
    if (!editing) return;
    // Comes before the typed text, so it erases what was there already.
    if (Input::KeyDown(Key::Backspace)) EraseLastCharacter(text);
    text += Input::TypedText();
    while (std::ranges::count_if(text, StartsCharacter) > maxLength) EraseLastCharacter(text);
    Show();
    // Checked last, so text typed in the closing frame is kept.
    if (IsLeft()) SetEditing(false);
}

bool InputField::IsLeft() const {
    const auto isElsewhere = [&](const Touch& touch) {
        return touch.phase == TouchPhase::Began && !Covers(touch.position);
    };
    return Input::KeyDown(Key::Return) || Input::KeyDown(Key::Escape) ||
           std::ranges::any_of(Input::Touches(), isElsewhere);
}

void InputField::SetEditing(bool value) {
    // Stops a field that was not editing from switching text input off when it is disabled.
    if (std::exchange(editing, value) == value) return;
    Input::SetTextInput(editing);
    Show();
}

void InputField::Show() {
    // The cursor goes only to the label, never into `text`.
    if (label) label->SetText(editing ? text + '|' : text);
}

} // namespace Engine
