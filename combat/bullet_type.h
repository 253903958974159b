#pragma once
// The kinds of the heroine's shots: a thrown item, an item falling as a meteor, the rage meteor.

#include <cstdint>

enum class BulletType : int32_t { normal, meteo, RageMeteo };
