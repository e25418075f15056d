#include "progression/vendors/Armor.h"

namespace Skyhaul {

void Armor::SetArmor(ProtectionType type, int value) {
    if (int* piece = Piece(type)) *piece = value;
    RecalculateTotalArmor();
}

void Armor::AddArmor(ProtectionType type, int value) {
    if (int* piece = Piece(type)) *piece += value;
    RecalculateTotalArmor();
}

int* Armor::Piece(ProtectionType type) {
    switch (type) {
    case ProtectionType::Headdress: return &headdress;
    case ProtectionType::Torso: return &torso;
    case ProtectionType::Boots: return &boots;
    }
    return nullptr;
}

} // namespace Skyhaul
