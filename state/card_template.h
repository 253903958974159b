#pragma once
// How the main screen makes one card of a table row. The engine copies no objects, so a card's
// template is the factory of the folder that owns that card kind: it makes the card under the given
// parent, gives it its row and returns the card's object. The owning folder's build step sets it.

#include "engine/game_object.h"
#include "engine/link.h"

template <class Row>
using CardTemplate = engine::Link<engine::GameObject*(engine::GameObject* parent, const Row& row)>;
