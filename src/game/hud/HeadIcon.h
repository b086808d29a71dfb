#pragma once

class mGraphics;

// The standing picture of a head part, centred on the point. An id outside the part table draws nothing.
void paintHeadIcon(mGraphics& g, int headId, int x, int y);
