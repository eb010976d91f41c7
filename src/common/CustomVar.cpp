/*
 * Gives the shared reading flags and the leave latch their start-up values.
 */
#include "common/CustomVar.h"

int CustomVar::numScene = 8;
bool CustomVar::isReplacable = true;
bool CustomVar::showNaration = true;
bool CustomVar::playVoice = false;
bool CustomVar::autoPlay = false;
