// The display: its size, resolutions and orientation, and the graphics quality.
#pragma once

#include <string>
#include <vector>

#include "engine/view/geometry.h"

namespace DravikEngine {

class Node;

struct Resolution {
  int width = 0;
  int height = 0;
  int refresh_rate = 0;
};

enum class Orientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

std::string ToString(Orientation orientation);

namespace Screen {

// Of the stage, in design pixels: the extent of screen space.
Vec2 Size();

// The root of the current scene, as a parent for what has no better one.
Node& Scene();

// The window's size.
Resolution CurrentResolution();
// The common sizes that fit the display, and its own, the smallest first.
std::vector<Resolution> Resolutions();
// In full screen the display keeps its own mode, and the size is that of the window to return to.
void SetResolution(int width, int height, bool full_screen);
bool IsFullScreen();
void SetFullScreen(bool full_screen);

Orientation DeviceOrientation();
Orientation GetOrientation();
void SetOrientation(Orientation orientation);

}  // namespace Screen

// A lower level draws pictures from smaller textures, and Particles make fewer sparks.
namespace Quality {

const std::vector<std::string>& Names();
int Level();
void SetLevel(int level);
// The player's choice: set, and kept among the stored preferences for the next start.
void Choose(int level);
// Sets the level last chosen, or the highest: what a start does.
void Restore();
// 1 at the highest level, and less below.
float Detail();

}  // namespace Quality

}  // namespace DravikEngine
