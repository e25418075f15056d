#include "progression/vendors/Armor.h"

namespace Skyhaul {

void Armor::SetArmor(ProtectionType type, int value) {
    Piece(type) = value;
    RecalculateTotalArmor();
}

int& Armor::Piece(ProtectionType type) {
    if (type == ProtectionType::Headdress) return headdress;
    return type == ProtectionType::Torso ? torso : boots;
}

} // namespace Skyhaul
