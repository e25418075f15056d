#pragma once

/// The device's vibration motor. Without one, nothing happens.
namespace Engine::Vibration {

/// Looks for the motor. Pulses asked for before this are dropped.
void Initialise();

/// A short, light pulse.
void Pop();

/// A longer, firmer pulse.
void Peek();

} // namespace Engine::Vibration
