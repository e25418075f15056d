#pragma once

#include "engine/content/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/Timer.h"
#include "shell/popups/IPopup.h"

#include <map>

namespace Skyhaul {

class Prefabs;

struct CanvasParentEntry {
    void Describe(Engine::Fields& fields);

    CanvasParentName Name = CanvasParentName::DEFAULT;
    Engine::Ref<Engine::Transform> ParentTransform;
};

/// Makes the popups and shows them one at a time.
class UIFactory final : public Engine::Component {
public:
    /// Fills a popup before it is shown or put to wait.
    using PopupInitialiser = Engine::Callback<IPopup&>;

    static UIFactory* Instance() { return instance; }

    void Initialise();

    /// With `immediatelyShow` the popup is the next in line, and with `ignoreQueue` as well it shows at once, over any
    /// other. Gives null, with a warning, while one of that name is shown or waiting.
    Engine::SceneObject* CreatePopup(PopupsName popupsName, CanvasParentName canvasParentName,
                                     const PopupInitialiser& initialize, bool immediatelyShow, bool ignoreQueue);
    void CreatePopupWithDelay(PopupsName popupsName, float delay, CanvasParentName canvasParentName,
                              const PopupInitialiser& initialize, bool immediatelyShow, bool ignoreQueue);

    bool HasActivePopups() const; ///< Whether any is shown or waiting.
    bool HasPopup(PopupsName popupsName) const;

private:
    void Describe(Engine::Fields& fields) override;

    Engine::Transform* FindParent(CanvasParentName name) const;
    void Queue(IPopup& popup, bool addToFront, bool ignoreQueue);
    void OnPopupClosed(IPopup& popup);
    bool IsAnyShown() const;

    static inline Engine::Ref<UIFactory> instance;

    std::vector<CanvasParentEntry> canvasParents;
    Engine::Asset<Prefabs> _uiPrefabs;

    std::map<CanvasParentName, Engine::Ref<Engine::Transform>> canvasParentDictionary;
    std::vector<Engine::Ref<IPopup>> _popupsList; ///< Shown and waiting ones; the first is the next to show.
    Engine::DisposableGroup _disposable;
};

} // namespace Skyhaul
