#pragma once
// The name the scene values of combat/ still use for the JSON reader.

#include "platform/json_reader.h"

using JsonFieldReader = platform::JsonReader;
