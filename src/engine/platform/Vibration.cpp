/*
 * Hands each call to the current device's platform, fetched anew every time, with the pulses'
 * strengths and lengths fixed here.
 */
#include "engine/platform/Vibration.h"

#include "engine/platform/Device.h"

namespace Engine::Vibration {

void Initialise() {
    Device::Current().platform->FindVibrationMotor();
}

void Pop() {
    Device::Current().platform->Vibrate(0.5f, TimeSpan(25));
}

void Peek() {
    Device::Current().platform->Vibrate(0.9f, TimeSpan(70));
}

} // namespace Engine::Vibration
