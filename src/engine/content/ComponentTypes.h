#pragma once

#include "engine/core/Names.h"
#include "engine/scene/Component.h"

#include <typeinfo>

/// The components that templates can name. Each goes by its class's name.
namespace Engine::ComponentTypes {

struct Type {
    const std::type_info* identity;
    std::unique_ptr<Component> (*make)();
};

void Register(std::string_view name, Type type);
const Type* Find(std::string_view name);

template <class... Ts>
void Register() {
    (Register(TypeName<Ts>(), {&typeid(Ts), []() -> std::unique_ptr<Component> { return std::make_unique<Ts>(); }}),
     ...);
}

} // namespace Engine::ComponentTypes
