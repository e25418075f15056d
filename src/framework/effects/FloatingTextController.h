#pragma once

#include "framework/pools/Pool.h"

#include <string>
#include <unordered_map>

namespace Orvelle {

class FloatingTextBaseBehaviour;

/// A named style of floating text and the pool of its copies.
class FloatingTextCase {
public:
    void Describe(Engine::Fields& fields);
    void Initialise();

    const std::string& Name() const { return name; }
    const Engine::Asset<Engine::Template>& FloatingTextBehaviour() const { return floatingTextBehaviour; }
    Pool* FloatingTextPool() const { return floatingTextPool.get(); }

private:
    std::string name;
    Engine::Asset<Engine::Template> floatingTextBehaviour;
    std::unique_ptr<Pool> floatingTextPool;
};

/// Shows damage numbers and warnings above the world.
class FloatingTextController final : public Engine::Component {
public:
    void Inititalise();

    static int GetHash(std::string_view textStyleName);
    /// "-12" for a hit of 12: whole numbers, halves to the even one, and never less than 1.
    static std::string DamageText(float damage);
    // Both give null for a style that is not listed.
    static FloatingTextBaseBehaviour* SpawnFloatingText(std::string_view floatingTextName, std::string_view text,
                                                        Engine::Vec3 position,
                                                        Engine::Quat rotation = Engine::NoRotation, float scale = 1.0f);
    static FloatingTextBaseBehaviour* SpawnFloatingText(int floatingTextNameHash, std::string_view text,
                                                        Engine::Vec3 position,
                                                        Engine::Quat rotation = Engine::NoRotation, float scale = 1.0f);

private:
    void Describe(Engine::Fields& fields) override;

    static inline Engine::Ref<FloatingTextController> instance;

    std::vector<FloatingTextCase> floatingTextCases; ///< Of two with one name, the first counts.
    std::unordered_map<int, const FloatingTextCase*> floatingTextLink;
};

} // namespace Orvelle
