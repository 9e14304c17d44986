#pragma once
// Builds a level by number, as the level buttons and the pass flow do.

class HelloWorld;

/// Builds level n (1–60) into the layer; 42 and 46 start with their stage A. Other values do nothing.
void buildLevel(HelloWorld* layer, int n);
