/*
 * Draws three values from a range and redraws duplicates until all differ.
 */
#include "screens/games/Instruments.h"

#include "common/GlobalVar.h"

namespace Instruments {

void drawThreeDifferent(int low, int high, int (&values)[3]) {
    values[0] = GlobalVar::getRandom(low, high);
    values[1] = GlobalVar::getRandom(low, high);
    values[2] = GlobalVar::getRandom(low, high);
    // These loops end only if getRandom can give at least three values here.
    while (values[1] == values[0])
        values[1] = GlobalVar::getRandom(low, high);
    while (values[2] == values[1] || values[2] == values[0])
        values[2] = GlobalVar::getRandom(low, high);
}

} // namespace Instruments
