#include "progression/vendors/Garage.h"

#include "engine/content/Fields.h"
#include "engine/core/Log.h"
#include "engine/services/SaveFile.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/audio/AudioController.h"
#include "gameplay/character/CharacterBehaviour.h"
#include "shell/startup/SoleInstance.h"

namespace Skyhaul {

using namespace Engine;

namespace {

constexpr std::string_view SELECTION_KEY = "Garage.Last.Selected.Transport";

struct GarageSaveData {
    void Describe(RecordFields& fields) {
        fields("unlock", unlock);
        fields("speedLevel", speedLevel);
    }

    bool unlock = false;
    int speedLevel = 0;
};

} // namespace

void Garage::Describe(Fields& fields) {
    fields("transportDatabase", transportDatabase);
    fields("summonTransportButton", summonTransportButton);
    fields("imageTransport", imageTransport);
}

void Garage::Initialise() {
    if (!BecomeSoleInstance(instance, *this)) return;
    JoinSaveSystem();
    summonTransportButton->OnClick.Add(this, [] {
        CharacterBehaviour::Instance()->SummonTransport();
        Orvelle::AudioController::PlayClick();
    });
}

void Garage::SetLastSelectedTransport(int value) {
    lastSelectedTransport = value;
    ShowOnButton(GetCurrentTransport());
    SaveData();
}

void Garage::SetUnlockTransport(int index, bool value) {
    Entry(index).SetUnlock(value);
    if (unlockSummonTransport) return;
    unlockSummonTransport = true;
    ShowOnButton(Entry(index));
}

void Garage::ShowOnButton(const Transport& transport) {
    imageTransport->SetSprite(transport.SpriteForButtonTransport());
    summonTransportButton->Object().SetActive(unlockSummonTransport);
}

bool Garage::BuyTransport(int selectedIndex, bool free) {
    if (selectedIndex < 0) {
        Log::Error("Транспорт selectedIndex: {0} не существует.", selectedIndex);
        return false;
    }
    const Transport& transport = Entry(selectedIndex);
    if (!free && !Pay(transport.Price(), "Недостаточно средств для покупки транспорта.")) return false;

    SetUnlockTransport(selectedIndex, true);
    if (free) {
        SetLastSelectedTransport(selectedIndex);
        Log::Info("Транспорт {} успешно разблокирован.", transport.NameTransport());
    } else {
        SaveData();
        PlayUpgradeEffect();
        Log::Info("Транспорт {} успешно куплен.", transport.NameTransport());
    }
    return true;
}

bool Garage::BuySpeedUpgrade(int selectedIndex, bool free) {
    Transport& transport = Entry(selectedIndex);
    const int level = transport.UpgradeLevel();
    return BuyStep(transport.SpeedUpgrades(), level, free,
                   {"Достигнут максимальный уровень улучшения скорости.",
                    "Недостаточно валюты для покупки улучшения скорости транспорта.",
                    fmt::format("Улучшение скорости транспорта на уровне {0} успешно приобретено.", level + 1)},
                   [&transport] {
                       transport.InrementUpgrade();
                       transport.UpdateMovementSettings();
                   });
}

void Garage::SaveData() {
    Saved().Save(SELECTION_KEY, lastSelectedTransport);
    for (const auto& transport : Database().Transports()) {
        Saved().Save(transport->Name(), GarageSaveData{transport->Unlock(), transport->UpgradeLevel()});
    }
}

void Garage::LoadData() {
    for (const auto& transport : Database().Transports()) {
        const auto data = Saved().Load(transport->Name(), GarageSaveData());
        transport->SetUnlock(data.unlock);
        transport->SetUpgrade(data.speedLevel);
    }
    lastSelectedTransport = OwnedSelection(Saved().Load(SELECTION_KEY, 0));
    for (const int premium : LockedPremiumEntries()) {
        SetUnlockTransport(premium, true);
        SetLastSelectedTransport(premium);
    }
    unlockSummonTransport = OwnsAny();
    ShowOnButton(GetCurrentTransport());
}

} // namespace Skyhaul
