#pragma once

#include <vector>

class DrawList;
class SpriteRenderer;

/// The renderers that are switched on, back to front.
std::vector<const SpriteRenderer*> SpritesInDrawingOrder();

/// Draws the main camera's background and all that it sees; nothing without a camera.
void DrawWorld(DrawList& list);
