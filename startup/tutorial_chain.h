#pragma once
// The first-entry tutorial: seven spoken lines, then a spotlight walk over the main buttons, then a
// closing line, queued at once on the talk box.

class Dialog;

class TutorialChain {
  public:
    static constexpr float kTypingSeconds = 1;
    static constexpr const char* kSpeakerKey = "DIALOG_TUTORIAL_001";

    // Queues every step on `dialog` in playing order.
    static void Queue(Dialog& dialog);
};
