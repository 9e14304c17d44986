/*
 * Creates layers and scenes, each passed through adopt for ownership.
 */
#include "engine/layer.h"

namespace engine {

Layer* Layer::create() { return adopt(new Layer()); }

Scene* Scene::create() { return adopt(new Scene()); }

}  // namespace engine
