#pragma once

#include "framework/utilities/Callbacks.h"
#include "shell/popups/Popup.h"

namespace Engine {
class Button;
class Text;
} // namespace Engine

namespace Skyhaul {

/// A question with a yes and a no. Either answer closes it.
class AreYouSurePanel final : public Popup {
public:
    AreYouSurePanel() : Popup(PopupsName::ARE_YOU_SURE) {}

    /// Either action may be empty.
    void Initialise(std::string_view description, const Orvelle::SimpleCallback& yesAction,
                    const Orvelle::SimpleCallback& noAction);

private:
    void Describe(Engine::Fields& fields) override;
    void ClickedYes(const Orvelle::SimpleCallback& yesAction) { Answer(yesAction); }
    void ClickedNo(const Orvelle::SimpleCallback& noAction) { Answer(noAction); }
    void Answer(const Orvelle::SimpleCallback& action);

    Engine::Ref<Engine::Text> _descriptionTMP;
    Engine::Ref<Engine::Button> yesButton;
    Engine::Ref<Engine::Button> noButton;
};

} // namespace Skyhaul
