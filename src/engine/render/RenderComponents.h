#pragma once

namespace Engine {

void RegisterRenderComponents();

} // namespace Engine
