#pragma once

// Reading mode of the story pages and the leave latch, shared by all screens.
class CustomVar {
  public:
    static int numScene;      // story pages the page picker offers
    static bool isReplacable; // leave latch: the first leaving action clears it
    static bool showNaration; // pages show their narration text panel
    static bool playVoice;    // pages speak their narration and colour the spoken line
    static bool autoPlay;     // pages animate and turn by themselves
};
