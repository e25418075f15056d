/*
 * Wires its button to the consent flow on creation, and on each enabling shows or hides that
 * button by what IsGDPR answers then.
 */
#include "monetisation/ads/UIConsentSettingsButton.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "monetisation/ads/AdsManager.h"

namespace Tessaline {

void UIConsentSettingsButton::OnCreate() {
    m_button = GetComponent<Engine::Button>();
    m_button->OnClick.Add(this, &BrevantaAds::AdsManager::ShowCMPFlow);
}

void UIConsentSettingsButton::OnEnable() {
    m_button->Object().SetActive(BrevantaAds::AdsManager::IsGDPR());
}

} // namespace Tessaline
