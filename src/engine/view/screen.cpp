/*
 * Answers questions about the display from the stage's window and root, and keeps the graphics
 * quality. Nearly everything here goes through Stage::Get, so a stage must exist first. The
 * quality is one level for the whole process; SetLevel changes it and passes the matching detail
 * to the stage's root, while Choose also stores it for Restore to read.
 */
#include "engine/view/screen.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include "engine/io/key_value_store.h"
#include "engine/view/node.h"
#include "engine/view/stage.h"
#include "engine/view/stage_root.h"

namespace DravikEngine {
namespace {

constexpr QSize kCommonSizes[] = {{960, 540},   {1280, 720},  {1280, 800},  {1366, 768},  {1440, 900}, {1600, 900},
                                  {1680, 1050}, {1920, 1080}, {1920, 1200}, {2560, 1440}, {3840, 2160}};

struct OrientationInfo {
  Qt::ScreenOrientation qt;
  const char* name;
};

// In the order of Orientation.
constexpr OrientationInfo kOrientations[] = {{Qt::PrimaryOrientation, "Unknown"},
                                             {Qt::PortraitOrientation, "Portrait"},
                                             {Qt::InvertedPortraitOrientation, "PortraitUpsideDown"},
                                             {Qt::LandscapeOrientation, "LandscapeLeft"},
                                             {Qt::InvertedLandscapeOrientation, "LandscapeRight"}};

// Indexed by the level, so it needs one entry for each of Quality::Names.
constexpr float kDetail[] = {0.5f, 0.75f, 1};
constexpr int kHighestQuality = std::size(kDetail) - 1;
int quality = kHighestQuality;
constexpr std::string_view kQualityKey = "graphics_quality";

QQuickWindow& Window() { return Stage::Get().Window(); }
Resolution WithRefreshRate(QSize size) {
  return {size.width(), size.height(), qRound(Window().screen()->refreshRate())};
}

Orientation FromQt(Qt::ScreenOrientation orientation) {
  // The position in the table is the enum's value: Qt's LandscapeOrientation stands at index 3,
  // which is LandscapeLeft.
  return static_cast<Orientation>(std::ranges::find(kOrientations, orientation, &OrientationInfo::qt) - kOrientations);
}

}  // namespace

std::string ToString(Orientation orientation) { return kOrientations[static_cast<int>(orientation)].name; }

Vec2 Screen::Size() {
  const QQuickItem& root = Stage::Get().Root();
  return {static_cast<float>(root.width()), static_cast<float>(root.height())};
}

Node& Screen::Scene() { return Stage::Get().Scene(); }

Resolution Screen::CurrentResolution() { return WithRefreshRate(Window().size()); }

std::vector<Resolution> Screen::Resolutions() {
  const QSize display = Window().screen()->size();
  std::vector<Resolution> resolutions;
  for (const QSize size : kCommonSizes) {
    // A size fits if bounding it by the display leaves it unchanged. On 1920 by 1080, 1680 by 1050
    // stays and 1920 by 1200 goes. The display's own size is skipped here, as it is added last.
    if (size != display && size.boundedTo(display) == size) resolutions.push_back(WithRefreshRate(size));
  }
  resolutions.push_back(WithRefreshRate(display));
  return resolutions;
}

void Screen::SetResolution(int width, int height, bool full_screen) {
  // Leaves full screen first, so that the resize applies to the normal window.
  SetFullScreen(false);
  Window().resize(width, height);
  SetFullScreen(full_screen);
}

bool Screen::IsFullScreen() { return Window().windowState() == Qt::WindowFullScreen; }
void Screen::SetFullScreen(bool full_screen) {
  Window().setWindowState(full_screen ? Qt::WindowFullScreen : Qt::WindowNoState);
}

Orientation Screen::DeviceOrientation() { return FromQt(Window().screen()->orientation()); }

Orientation Screen::GetOrientation() {
  const Qt::ScreenOrientation set = Window().contentOrientation();
  // PrimaryOrientation as the content's orientation means that none was set, so the screen's own
  // is given.
  return FromQt(set == Qt::PrimaryOrientation ? Window().screen()->primaryOrientation() : set);
}

void Screen::SetOrientation(Orientation orientation) {
  // Unknown maps to PrimaryOrientation, which makes GetOrientation follow the screen again.
  Window().reportContentOrientationChange(kOrientations[static_cast<int>(orientation)].qt);
}

const std::vector<std::string>& Quality::Names() {
  static const std::vector<std::string> names = {"Low", "Medium", "High"};
  return names;
}

int Quality::Level() { return quality; }
void Quality::SetLevel(int level) {
  // A stored level may be out of range: 7 becomes 2, and -1 becomes 0.
  quality = std::clamp(level, 0, kHighestQuality);
  static_cast<StageRoot&>(Stage::Get().Root()).set_detail(Detail());
}
void Quality::Choose(int level) {
  SetLevel(level);
  // Stores the level after clamping, not the argument.
  KeyValueStore::SetInt(kQualityKey, quality);
}

void Quality::Restore() { SetLevel(KeyValueStore::GetInt(kQualityKey, kHighestQuality)); }

float Quality::Detail() { return kDetail[quality]; }

}  // namespace DravikEngine
