/*
 * Load-time values of the shell's globals; the sound gate starts open.
 */
#include "core/globals.h"

engine::Size size;
float w1 = 0;
float h1 = 0;
int Page_status = 0;
Flag Option_status = 0;
bool Music_Open = true;
int playedLevel = 0;
int currentLevel = 0;
