#pragma once
// How a float field of the save record is written, the same in its JSON value and in its direct text.

class SaveRecordFloat {
  public:
    // The shortest text that reads back as the same float, as a double, so 0.1f is written "0.1";
    // a value that is not finite is logged and written as 0.
    static double Value(const char* key, float value);
};
