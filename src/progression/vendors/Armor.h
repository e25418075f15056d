#pragma once

namespace Skyhaul {

enum class ProtectionType { Headdress, Torso, Boots };

/// What each piece of the hero's armour adds to his health.
class Armor {
public:
    void SetArmor(ProtectionType type, int value);
    void AddArmor(ProtectionType type, int value);
    void RecalculateTotalArmor() { totalArmor = headdress + torso + boots; }

    int Headdress() const { return headdress; }
    int Torso() const { return torso; }
    int Boots() const { return boots; }
    int TotalArmor() const { return totalArmor; }

private:
    int* Piece(ProtectionType type);

    int headdress = 0;
    int torso = 0;
    int boots = 0;
    int totalArmor = 0;
};

} // namespace Skyhaul
