/*
 * Each time the panel is shown, it loads the user and then the list of challenges, and builds one
 * card for each entry. The loading sign gives way to the cards only when both steps are through
 * and the list could be read; otherwise the panel is marked as failed.
 */
#include "challenges/adventure_panel.h"

#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "base/log.h"
#include "config/settings.h"
#include "menus/main_menu.h"

namespace DravikEngine::UI {

const std::string& ChallengesIconData::GetIcon(std::string_view name) const {
  // The first entry with that name wins, and an unknown name gets the default icon.
  const auto found = std::ranges::find(ChallenegIcons, name, &ChallenegIcon::name);
  return found == ChallenegIcons.end() ? DefaultIcon.Icon : found->Icon;
}

void AdventurePanel::OnCreate() {
  UIPanel::OnCreate();
  BecomeInstance();
  _iconObject = Settings::Get<ChallengesIconData>("ChallengesIconData");
}

void AdventurePanel::OnBegin() {
  _playPanel->onHide.Subscribe(*this, [this] { Hide(); });
}

void AdventurePanel::Show(bool instant) {
  UIPanel::Show(instant);
  set_failed(false);
  loading->SetActive(true);
  _matchesPanels->SetActive(false);
  // An update still running from an earlier showing is stopped, so that two do not fill the panel
  // at once.
  update_.Stop();
  update_ = Start(UpdateUI());
}

Task<> AdventurePanel::UpdateUI() {
  // The user comes first, because Challenges::Create takes him along with the list.
  co_await RefreshUserData();
  const bool usable = co_await ChallengematchInfo();
  if (!usable) co_return set_failed(true);
  loading->SetActive(false);
  _matchesPanels->SetActive(true);
}

Task<> AdventurePanel::RefreshUserData() { user = co_await Authenticator::Get()->LoadUserData(); }

Task<bool> AdventurePanel::ChallengematchInfo() {
  // Emptied before the request, so a failure leaves no old list behind.
  _challengeData = {};
  const WebResponse response = co_await ApiClient::Get()->SendGetRequest(ApiClient::Url("/matches/p2p/list"));
  if (!response.success) {
    Log::Info("{}", response.error);
    set_failed(true);
    co_return true;
  }
  auto list = Challenges::Create(response.data, user, [this](const std::string& group, bool botAllowed) {
    Hide();
    MainMenu::Get()->OnClickChallenge(group, botAllowed);
  });
  if (!list) co_return false;
  _challengeData = std::move(*list);
  // The cards are built from the member, which outlives this coroutine's local list.
  createCards(_challengeData);
  co_return true;
}

void AdventurePanel::createCards(const Challenges& list) {
  for (ChallengeCardController* card : std::exchange(_cards, {})) card->Destroy();
  // The old cards' subscriptions go before the new cards add theirs.
  Deselect.Clear();
  for (const Challenges::Root& challenge : list.roots) {
    const std::string& picture = _iconObject.GetIcon(challenge.iconName);
    // A missing picture is only logged; the card is still made.
    if (picture.empty()) Log::Error("There is no picture for the challenge icon {}", challenge.iconName);
    ChallengeCardController* card = _cards.emplace_back(_cardPrefab.Instantiate(*_cardlistRoot));
    card->Initialize(*_detail, challenge, *this, picture);
    Deselect.Subscribe(*card, &ChallengeCardController::Deselect);
  }
  set_count(std::ssize(_cards));
  // Selected last, when every card is subscribed to Deselect.
  if (!_cards.empty()) _cards.front()->Select();
}

}  // namespace DravikEngine::UI
