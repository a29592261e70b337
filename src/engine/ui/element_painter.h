#pragma once

class DrawList;
class Element;

/// Draws an element and all below it, in its parent's units.
void PaintElement(Element& element, DrawList& list);
