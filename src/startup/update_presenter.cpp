/*
 * Fills the update panel from an UpdateData and shows either the optional or the forced group,
 * never both.
 */
#include "startup/update_presenter.h"

namespace DravikEngine {
namespace {

constexpr int kIntroScene = 0;

}  // namespace

void UpdatePresenter::Setup(UpdateData data) {
  _data = std::move(data);
  // Listeners from an earlier Setup are dropped, so the buttons must be bound after this call.
  _skipButton->onClick.Clear();
  _updateButton->onClick.Clear();
  _currentVersion->SetText("Current version: " + _data.CurrentVersion);
  _serverVersion->SetText("New version: " + _data.ServerVersion);
  UpdateGroup->SetActive(!_data.forceupdate);
  ForceUpdateGroup->SetActive(_data.forceupdate);
  _description->SetText(_data.Description);
}

void UpdatePresenter::Retry() { Loop::Get().LoadScene(kIntroScene); }

}  // namespace DravikEngine
