#pragma once
// The heroine's animation requests; only an attack changes what she plays.

enum class HeroAnimState { idle, move, attack, attackAtferWait };
