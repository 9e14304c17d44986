#pragma once
// Nodes of the title page (owned by the scene graph; valid until the layer is next cleared).

#include "engine/menu.h"

extern engine::ImageButton* First_Start;
extern engine::ImageButton* First_Option;
extern engine::ImageButton* First_Waiting;
extern engine::Menu* First_Page_Menu;
extern engine::ImageButton* Music_Option_1;
extern engine::ImageButton* Music_Option_2;
extern engine::ImageButton* Music_Option_Enter;
extern engine::Menu* First_Page_Option;
