#pragma once

#include "engine/ui/TouchArea.h"

#include <string>

namespace Engine {

class Text;

/// One line to type in. A tap starts the typing; Return, Escape or a touch elsewhere ends it.
class InputField final : public TouchArea {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnDisable() override;
    void Update() override;
    void OnRelease(bool clicked) override;

    void SetEditing(bool value);
    bool IsLeft() const;
    void Show();

    Ref<Text> label;
    std::string text;
    int maxLength = 10; ///< Characters that can be typed.
    bool editing = false;
};

} // namespace Engine
