/*
 * Creates popups from templates and queues them so that, unless a caller skips the queue, one is
 * shown at a time. CreatePopup instantiates and initialises a popup, then Queue lists it and shows
 * or hides it. When a popup raises OnClose, OnPopupClosed takes it off the list and shows the
 * front one if nothing else is visible. Initialise has to run first, since parents are looked up
 * in the dictionary it fills.
 */
#include "shell/popups/UIFactory.h"

#include "engine/content/Fields.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "shell/popups/Prefabs.h"

#include <algorithm>

namespace Skyhaul {
namespace {

void Show(IPopup& popup) {
    popup.PopupObject().SetActive(true);
    popup.Activate();
}

} // namespace

void CanvasParentEntry::Describe(Engine::Fields& fields) {
    fields("Name", Name);
    fields("ParentTransform", ParentTransform);
}

void UIFactory::Describe(Engine::Fields& fields) {
    fields("canvasParents", canvasParents);
    fields("_uiPrefabs", _uiPrefabs);
}

void UIFactory::Initialise() {
    instance = this;
    for (const CanvasParentEntry& entry : canvasParents) {
        // The first entry for a name wins; later ones are only reported.
        if (canvasParentDictionary.emplace(entry.Name, entry.ParentTransform).second) continue;
        Engine::Log::Warning("Дублируется CanvasParentName {} в UIFactory.", Engine::NameOf(entry.Name));
    }
}

Engine::SceneObject* UIFactory::CreatePopup(PopupsName popupsName, CanvasParentName canvasParentName,
                                            const PopupInitialiser& initialize, bool immediatelyShow,
                                            bool ignoreQueue) {
    if (HasPopup(popupsName)) {
        Engine::Log::Warning("Попап с именем {} уже существует в списке активных окон.", Engine::NameOf(popupsName));
        return nullptr;
    }
    // Null means a slot kept empty, as a number past the end gives the last template.
    const Engine::Template* prefab = _uiPrefabs->Get(static_cast<int>(popupsName));
    if (!prefab) {
        Engine::Log::Error("There is no template for popup {}.", static_cast<int>(popupsName));
        return nullptr;
    }
    Engine::SceneObject& created = prefab->Instantiate(FindParent(canvasParentName));
    auto* popup = created.GetComponent<IPopup>();
    if (!popup) {
        Engine::Log::Warning("IPopup компонент не найден на объекте {}.", created.Name());
        // Without an IPopup the object stays in the scene but is never listed, so neither the
        // queue nor HasPopup knows of it.
        return &created;
    }
    // Runs before the popup can be shown, so that Activate finds its data in place.
    initialize(*popup);
    popup->OnClose().Add(this, &UIFactory::OnPopupClosed);
    // Skipping the queue counts only together with immediatelyShow.
    Queue(*popup, immediatelyShow, immediatelyShow && ignoreQueue);
    return &created;
}

void UIFactory::CreatePopupWithDelay(PopupsName popupsName, float delay, CanvasParentName canvasParentName,
                                     const PopupInitialiser& initialize, bool immediatelyShow, bool ignoreQueue) {
    // Captures copies, because the caller's arguments may be gone when the timer fires. Whether
    // the popup already exists is checked then, not now.
    const auto create = [=, this] {
        CreatePopup(popupsName, canvasParentName, initialize, immediatelyShow, ignoreQueue);
    };
    if (delay <= 0.0f) return create();
    _disposable.Add(Engine::Timer::Once(delay, {this, create}));
}

bool UIFactory::HasActivePopups() const {
    return std::ranges::any_of(_popupsList, [](const IPopup* popup) { return popup != nullptr; });
}

bool UIFactory::HasPopup(PopupsName popupsName) const {
    return std::ranges::any_of(_popupsList,
                               [&](const IPopup* popup) { return popup && popup->PopupName() == popupsName; });
}

Engine::Transform* UIFactory::FindParent(CanvasParentName name) const {
    if (canvasParentDictionary.contains(name)) return canvasParentDictionary.at(name);
    Engine::Log::Warning("CanvasParentName {} не найден. Используется DEFAULT.", Engine::NameOf(name));
    if (canvasParentDictionary.contains(CanvasParentName::DEFAULT)) {
        return canvasParentDictionary.at(CanvasParentName::DEFAULT);
    }
    Engine::Log::Error(
        "DEFAULT CanvasParentName не найден в UIFactory. Убедитесь, что он добавлен в список canvasParents.");
    return nullptr;
}

// A popup added to the front still waits while another is shown, but comes next. With A shown and
// B waiting, adding C this way lists C, A, B; when A closes, C is shown, and B after it.
void UIFactory::Queue(IPopup& popup, bool addToFront, bool ignoreQueue) {
    const bool waits = !ignoreQueue && IsAnyShown();
    // Listed before it is shown, so that one which closes at once is taken off the list again.
    _popupsList.emplace(addToFront ? _popupsList.begin() : _popupsList.end(), &popup);
    if (waits) return popup.PopupObject().SetActive(false);
    Show(popup);
}

void UIFactory::OnPopupClosed(IPopup& popup) {
    popup.OnClose().Remove(this, &UIFactory::OnPopupClosed);
    // The closing popup's object is still active at this point, so it has to leave the list before
    // IsAnyShown is asked. Null entries go too, which keeps the front one valid to show.
    std::erase_if(_popupsList, [&](const IPopup* listed) { return !listed || listed == &popup; });
    if (!_popupsList.empty() && !IsAnyShown()) Show(*_popupsList.front());
}

bool UIFactory::IsAnyShown() const {
    return std::ranges::any_of(_popupsList,
                               [](const IPopup* popup) { return popup && popup->PopupObject().IsActive(); });
}

} // namespace Skyhaul
