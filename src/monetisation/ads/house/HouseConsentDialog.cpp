/*
 * Asks for consent, stores the answer as a preference and reports that there was one, but not
 * which.
 */
#include "monetisation/ads/house/HouseConsentDialog.h"

#include "engine/content/Fields.h"
#include "engine/services/Preferences.h"
#include "engine/ui/Button.h"

namespace BrevantaAds {

void HouseConsentDialog::Describe(Engine::Fields& fields) {
    fields("acceptButton", acceptButton);
    fields("declineButton", declineButton);
    fields("acceptedMark", acceptedMark);
}

void HouseConsentDialog::Ask(const Engine::Callback<>& onAnswered) {
    const auto answer = [&](bool consents) {
        // Captured by value, because the click comes after Ask has returned.
        return [this, onAnswered, consents] {
            // Stored before onAnswered runs, so that code called from it can read the new answer.
            Engine::Preferences::Set(PreferenceKey, consents);
            Object().Destroy();
            onAnswered();
        };
    };
    acceptButton->OnClick.Add(this, answer(true));
    declineButton->OnClick.Add(this, answer(false));
    acceptedMark->SetActive(Engine::Preferences::Get(PreferenceKey, false));
}

} // namespace BrevantaAds
