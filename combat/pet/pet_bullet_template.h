#pragma once
// What every projectile of a pet is made from: its picture, size and speed, and the names of the
// effects it plays where it starts, while it flies and where it ends.

#include <string>

struct PetBulletTemplate {
    std::string sprite;
    // Drawn size of the picture, in the field's units.
    float size = 1;
    // Flight progress per second.
    float BulletSpeed = 2;
    std::string ps_Start;
    std::string ps_Missile;
    std::string ps_End;
};
