/*
 * Keeps one list per run of the drawables that are shown. Each remembers its own slot in it, so
 * hiding one needs no search.
 */
#include "engine/render/Drawable.h"

#include "engine/core/PerRun.h"

#include <vector>

namespace Engine {

/// All that is shown, in no particular order.
struct Drawable::Roll {
    ~Roll() {
        // A drawable that outlives the list finds a null roll, so its destructor does nothing.
        for (Drawable* member : members) member->roll = nullptr;
    }

    std::vector<Drawable*> members;
};

void Drawable::DrawAll(DrawList& list) {
    for (Drawable* member : PerRun<Roll>().members) member->Draw(list);
}

void Drawable::SetShown(bool shown) {
    if (shown == (roll != nullptr)) return;
    if (shown) {
        roll = &PerRun<Roll>();
        slot = roll->members.size();
        roll->members.push_back(this);
    } else {
        // The last member fills the gap, and must learn its new slot.
        Drawable* last = roll->members.back();
        last->slot = slot;
        roll->members[slot] = last;
        roll->members.pop_back();
        roll = nullptr;
    }
}

} // namespace Engine
