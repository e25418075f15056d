#pragma once

#include <string_view>

namespace Kestrune::Global::System {

/// A button that a component offers the scene editor, and the operation that it runs.
template <class T>
struct InspectorButton {
    std::string_view title;
    void (T::*press)();
};

} // namespace Kestrune::Global::System
