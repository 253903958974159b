#pragma once
// The two layouts of the message box.

#include <cstdint>

enum class NoticeType : int32_t { OneButton, TwoButton };
