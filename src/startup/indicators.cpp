/*
 * Turns the waiting images frame by frame, and writes version, platform and orientation into
 * labels.
 */
#include "startup/indicators.h"

#include <fmt/core.h>

#include <cmath>

#include "base/text.h"
#include "engine/io/application.h"
#include "engine/view/screen.h"

namespace DravikEngine {
namespace {

constexpr float kDegreesPerSecond = 100;
constexpr float kFullTurn = 360;

void Turn(Node& node, QVector3D& angles, QVector3D by) {
  // The remainder keeps an angle within one turn: 350 plus 20 gives 10. A negative angle keeps its
  // sign, so -370 becomes -10.
  for (const int axis : {0, 1, 2}) angles[axis] = std::fmod(angles[axis] + by[axis], kFullTurn);
  node.SetTilt({angles.x(), angles.y()});
  node.SetRotation(angles.z());
}

std::string_view PlatformName() {
  switch (Application::CurrentPlatform()) {
    case Application::Platform::Android: return "Android";
    case Application::Platform::IOS: return "iOS";
    default: return "Desktop";
  }
}

}  // namespace

void LoginWaitPanel::OnFrame() { Turn(*LoadingImage, turned_, SpeedVecotr); }

// Scaled by the frame's time, so a turn takes 3.6 seconds at any frame rate.
void Rotate::OnFrame() { Turn(*this, angle, {0, kDegreesPerSecond * Time::Delta(), 0}); }

void PlatformChecker::OnBegin() { applicationVersion->SetText("version:" + Application::Version()); }

Task<> CardLevelGenerator::Detector() {
  const Orientation held = Screen::DeviceOrientation();
  const bool landscape = held == Orientation::LandscapeLeft || held == Orientation::LandscapeRight;
  // A device held upright or flat leaves the screen as it is.
  if (landscape && Screen::GetOrientation() != held) Screen::SetOrientation(held);

  // The screen's orientation is read again here, after the possible change, while `held` is the
  // reading from the start.
  Oriention->SetText(ToString(Screen::GetOrientation()) + "  deviceOrientation=" + ToString(held));
  platformText->SetText(
      fmt::format("{}  is mobile={}", PlatformName(), Text::FromBool(Application::IsMobilePlatform())));
  co_await WaitSeconds(1);
}

}  // namespace DravikEngine
