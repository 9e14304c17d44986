#pragma once
// The native initialisation entry, called by the shell each time its rendering surface is
// created. The first call starts the application; later calls restore the drawing state after
// the surface was re-created, keeping the scene, the layer and every page as they are.

void pp_native_init(int width, int height);
