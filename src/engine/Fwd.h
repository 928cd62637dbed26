/*
 * Declares the engine's type names, so that headers can point to them without including their
 * definitions.
 */
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Handle.h"

namespace engine {

class Action;
class Button;
class DigitLabel;
class DrawList;
class Label;
class Layer;
class Menu;
class MenuItemImage;
class Node;
class Picture;
class ProgressBar;
class Scene;
class ScrollView;
class Sprite;
struct Animation;
struct Mesh;
struct Touch;

}  // namespace engine
