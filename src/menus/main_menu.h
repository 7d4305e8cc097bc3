// The controller of the scene "Menu": the session, the header, the choice of deck, and every way to start a match.
// A match is started by filling GameClient's settings and loading its scene; see main_menu_starts.cpp.
#pragma once

#include <functional>
#include <optional>

#include "accounts/user_data.h"
#include "match/data/enums.h"
#include "match_decks/ai_profile.h"
#include "match_decks/deck_display.h"
#include "match_decks/deck_selector.h"
#include "ui/identity_ui.h"

namespace DravikEngine {
struct LevelData;
struct MatchList;
struct MatchmakingResult;
}  // namespace DravikEngine

namespace DravikEngine::UI {

class MainMenu : public Behaviour, public Singleton<MainMenu> {
  Q_OBJECT

 public:
  DRAVIK_VALUE(std::string, music)
  DRAVIK_VALUE(std::string, ambience)
  DRAVIK_LINK(Label, username_txt)
  DRAVIK_LINK(Label, credits_txt)
  DRAVIK_LINK_AS(Label, Zkt_txt, zkt_txt)
  DRAVIK_LINK(AvatarUI, avatar)
  // Shown while the matchmaker searches.
  DRAVIK_LINK(Node, loader)
  DRAVIK_LINK(Label, version_text)
  DRAVIK_LINK(DeckSelector, deck_selector)
  DRAVIK_OPTIONAL_LINK(DeckDisplay, deck_preview)
  // A reloaded user record leaves the deck list alone.
  DRAVIK_VALUE_AS(bool, UseRandomDeck, false, use_random_deck)
  DRAVIK_VALUE_AS(bool, DeckPurchaseEnable, true, deck_purchase_enable)
  // Of a computer that stands in for a player; -1 for the usual level.
  DRAVIK_VALUE(int, aiLevel, -1)
  DRAVIK_VALUE_AS(bool, AllowReturnToGame, true, allow_return_to_game)

  // For looks: whether there is a back end, whether a start waits for it, and whether the user record failed to load.
  DRAVIK_VALUE(bool, web_account, false)
  DRAVIK_VALUE(bool, waiting, false)
  DRAVIK_VALUE(bool, record_failed, false)
  // The balances in the header are out of date until the record has been reloaded.
  DRAVIK_VALUE(bool, balances_stale, false)

  // Returns at once. When the record has come, the header and the deck list show it.
  Q_INVOKABLE void RefreshUserData() { Start(LoadUserData()); }
  void RefreshDeckList();
  void RefreshDeck(const std::string& tid);

  Q_INVOKABLE void OnClickSolo();
  // The quick match, without and with the prizes of the first challenge.
  Q_INVOKABLE void OnClickPvP0();
  Q_INVOKABLE void OnClickPvP();
  Q_INVOKABLE void OnClickAdventure();
  Q_INVOKABLE void OnClickPlayCode();
  Q_INVOKABLE void OnClickCancelMatch();
  Q_INVOKABLE void OnClickSettings();
  Q_INVOKABLE void OnClickLogout();
  Q_INVOKABLE void OnClickQuit();

  // A ranked search. With `allowAi` the computer stands in when nobody is found in time.
  void OnClickChallenge(const std::string& groupName, bool allowAi);
  // A casual search that only those who know the group can join. The computer never stands in.
  void StartPrivateSearch(const std::string& group);
  void StartMathmaking(GameMode mode, const std::string& group);
  void StartChallenge(const std::string& user);
  void StartObserve(const std::string& user);
  void StartLevel(const LevelData& level);

  // The same for both friends, whoever asks and on whatever device.
  static std::string DuelGroup(const std::string& user, const std::string& other);

  // Only the first start of a scene counts. An empty `uid` is drawn at random.
  void StartGame(GameType type, GameMode mode, const std::string& uid);
  void StartGame(GameType type, const std::string& game_uid, const std::string& server_url, const std::string& group);
  void StartGame(const std::string& game_uid, const std::string& server_url);

  Q_INVOKABLE void FadeToScene(const std::string& scene) { Start(FadeToRun(scene)); }
  Task<> FadeToRun(std::string scene);

  // Until these are set, the starts that need a deck do nothing. The computer's is made to match the player's last.
  std::function<std::optional<UserDeckData>()> GetDeck;
  std::function<UserDeckData()> GetAIDeck;
  std::function<void(const UserData&)> OnUserDataUpdated;

 private:
  void OnCreate() override;
  void OnBegin() override;
  void OnFrame() override;

  Task<> RefreshLogin();
  void AfterLogin();
  void OnSessionEnded();
  Task<> LoadUserData();
  void ShowUserData();
  void ShowBalances(const UserData& user);
  void OnChangeDeck(const std::string& tid);

  // Sends a player who is not signed in to the login scene.
  bool RequireSignIn();
  bool TakePlayerDeck();
  Task<> ChallengematchInfo();
  void OnClickSoloAsAI(const std::string& groupname);
  Task<> AIp2pMatchstart(std::function<void()> onSuccess, std::string groupName, std::string uid);
  void OnMatchmakingDone(const MatchmakingResult* result);
  void OnReceiveObserver(const MatchList& list);
  void ReturnToMatch(const std::string& username);

  bool starting = false;
  std::vector<AIProfile> aIProfiles;
};

}  // namespace DravikEngine::UI
