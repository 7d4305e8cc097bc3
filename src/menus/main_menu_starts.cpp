// Every way from the main menu into a match.
#include "accounts/api_client.h"
#include "accounts/authenticator.h"
#include "base/game_tool.h"
#include "base/log.h"
#include "challenges/challenges.h"
#include "client/cach_reward.h"
#include "client/game_client.h"
#include "match/ai/ai_config.h"
#include "match/data/gameplay_data.h"
#include "matchmaking/game_client_matchmaker.h"
#include "menus/main_menu.h"
#include "menus/matchmaking_panel.h"
#include "ui/notification_panel.h"

namespace DravikEngine::UI {
namespace {

using Client::GameClient;
using Client::GameClientMatchmaker;

// Both quick match buttons search in this group. Its number is also the challenge AIp2pMatchstart
// registers when the computer stands in: "group1" gives 1.
constexpr const char* kQuickMatchGroup = "group1";

std::string NewMatchId() { return GameTool::GenerateRandomID(9, 15); }

// Only the first profile lends its names, while the avatar is drawn from all there are. An empty
// list leaves the earlier value in place, since there is nothing to draw from.
void DrawOpponentIdentity(const std::vector<AIProfile>& profiles) {
  if (!profiles.empty() && !profiles[0].Usernames.empty()) AI::AIConfig::tempName = Random::Pick(profiles[0].Usernames);
  if (!AvatarData::GetAll().empty()) AI::AIConfig::avatar = Random::Pick(AvatarData::GetAll())->id;
}

// An earlier search may have left its prizes and its stand-in's name behind. They are not this match's.
void ForgetLastChallenge() {
  CachReward::ClearCach();
  AI::AIConfig::tempName.clear();
  AI::AIConfig::avatar.clear();
}

}  // namespace

// On false the fade to the login scene has already been started, so a caller only has to return.
bool MainMenu::RequireSignIn() {
  const bool signed_in = Authenticator::Get()->IsConnected();
  if (!signed_in) FadeToScene("LoginMenu");
  return signed_in;
}

// The checks come before any setting is written, so a refusal leaves the settings as they were and
// a match that is already loading keeps its deck and arena. The arena is drawn here too, which is
// why the callers set none.
bool MainMenu::TakePlayerDeck() {
  if (starting || !GetDeck) return false;
  std::optional<UserDeckData> deck = GetDeck();
  if (!deck || !deck->IsValid()) {
    Log::Info("deck == null || !deck.IsValid()");
    return false;
  }
  GameClient::player_settings.deck = std::move(*deck);
  GameClient::game_settings.scene = GameplayData::Get()->GetRandomArena();
  return true;
}

void MainMenu::OnClickSolo() {
  Log::Info("OnClickSolo");
  if (!RequireSignIn() || !TakePlayerDeck()) return;
  Log::Info("OnClickSolo deck>{}", GameClient::player_settings.deck.CardsListData());
  GameClient::ai_settings.deck = GameplayData::Get()->GetRandomAIUserDeckdata();
  GameClient::ai_settings.ai_level = GameplayData::Get()->ai_level;
  ForgetLastChallenge();
  StartGame(GameType::Solo, GameMode::Casual, "");
}

// Bypasses TakePlayerDeck, because the level brings both decks and its own scene. It has to check
// `starting` itself: StartGame's check would come only after the settings of the loading match had
// been overwritten. A level that lacks either deck is not started.
void MainMenu::StartLevel(const LevelData& level) {
  if (starting || !level.player_deck || !level.ai_deck) return;
  GameClient::game_settings.level = level.id;
  GameClient::game_settings.scene = level.scene;
  GameClient::player_settings.deck = UserDeckData(*level.player_deck);
  GameClient::ai_settings.deck = UserDeckData(*level.ai_deck);
  GameClient::ai_settings.ai_level = level.ai_level;
  ForgetLastChallenge();
  StartGame(GameType::Adventure, GameMode::Casual, "");
}

void MainMenu::OnClickPvP0() {
  Log::Info("OnClickPvP");
  OnClickChallenge(kQuickMatchGroup, true);
}

void MainMenu::OnClickPvP() {
  Log::Info("OnClickPvP");
  Start(ChallengematchInfo());
}

// Keeps the prizes of the first listed challenge, then searches as OnClickPvP0 does. A failed
// request, an unreadable answer or an empty list ends it without a search.
Task<> MainMenu::ChallengematchInfo() {
  Log::Info("ChallengematchInfo");
  set_waiting(true);
  const WebResponse response = co_await ApiClient::Get()->SendGetRequest(ApiClient::Url("/matches/p2p/list"));
  set_waiting(false);
  Log::Info("ChallengematchInfo 1");
  if (!response.success) {
    Log::Info("error={}", response.error);
    co_return;
  }
  Challenges list;
  if (!list.Parse(response.data) || list.roots.empty()) co_return;
  const Challenges::Root& first = list.roots.front();
  Log::Info("{}", first.title);
  CachReward reward;
  reward.Initialize(first.rewards, first.id);
  // Stored before the search begins, because the search itself is given only the name of the
  // group.
  reward.SaveToStore();
  OnClickChallenge(kQuickMatchGroup, true);
}

void MainMenu::OnClickChallenge(const std::string& groupName, bool allowAi) {
  Log::Info("OnClickChallenge {}", groupName);
  if (!RequireSignIn()) return;
  // Left empty when the computer may not play. The empty one is passed on as well, so that it
  // replaces whatever an earlier search left in the panel.
  MatchmakingPanel::Fallback fallback;
  if (allowAi) fallback = std::bind_front(&MainMenu::OnClickSoloAsAI, this);
  MatchmakingPanel::Get()->SetAIPlay(std::move(fallback), groupName);
  StartMathmaking(GameMode::Ranked, groupName);
}

// Without a fallback the panel only shows a notice at the time limit.
void MainMenu::StartPrivateSearch(const std::string& group) {
  MatchmakingPanel::Get()->SetAIPlay(nullptr, "");
  ForgetLastChallenge();
  StartMathmaking(GameMode::Casual, group);
}

void MainMenu::StartChallenge(const std::string& user) {
  const std::string& own = Authenticator::Get()->Username();
  if (user != own) StartPrivateSearch(DuelGroup(own, user));
}

// The greater name goes first, compared in lower case and then, on a tie, as written. "anna" and
// "Bob" give "Bob-anna" whoever asks, because "bob" > "anna". "Bob" and "bob" tie in lower case,
// and the exact spelling settles it as "bob-Bob".
std::string MainMenu::DuelGroup(const std::string& user, const std::string& other) {
  const auto place = [](const std::string& name) { return std::pair(Text::ToLower(name), name); };
  return place(user) > place(other) ? user + "-" + other : other + "-" + user;
}

// Type and mode are written before the search. A match that is found is started through the
// overload of StartGame that takes no mode, so the mode set here stands.
void MainMenu::StartMathmaking(GameMode mode, const std::string& group) {
  if (!TakePlayerDeck()) return;
  Log::Info("StartMathmaking deck>{}", GameClient::player_settings.deck.CardsListData());
  Log::Info("StartMathmaking for group={}", group);
  GameClient::game_settings.game_type = GameType::Multiplayer;
  GameClient::game_settings.game_mode = mode;
  GameClientMatchmaker::Get()->StartMatchmaking(group, GameClient::game_settings.nb_players);
}

// Takes three kinds of result. None at all is worth a notice only if the matchmaker is neither
// connected nor connecting and no match is starting, as StartGame disconnects it on purpose. A
// success starts the match. Anything else is progress, and only updates the number of players.
void MainMenu::OnMatchmakingDone(const MatchmakingResult* result) {
  if (!result) {
    const GameClientMatchmaker& matchmaker = *GameClientMatchmaker::Get();
    if (!starting && !matchmaker.IsConnected() && !matchmaker.IsConnecting()) {
      NotificationPanel::Get()->Show("The match server cannot be reached. Please try again in a moment.");
    }
  } else if (result->success) {
    Log::Info("Matchmaking found: {} {}/{}", Text::FromBool(result->success), result->server_url, result->game_uid);
    StartGame(GameType::Multiplayer, result->game_uid, result->server_url, result->group);
  } else {
    MatchmakingPanel::Get()->SetCount(result->players);
  }
}

// A saved result takes the same path as a fresh one, so a saved success leads straight back to its
// match.
void MainMenu::ReturnToMatch(const std::string& username) {
  if (!AllowReturnToGame) return;
  const std::optional<MatchmakingResult> saved = MatchmakingResult::LoadFromStore(username);
  saved ? OnMatchmakingDone(&*saved) : Log::Info("no saved matchmakning data");
}

void MainMenu::StartObserve(const std::string& user) {
  // Kept for OnReceiveObserver, which looks for this name in the list of matches.
  GameClient::observe_user = user;
  GameClientMatchmaker::Get()->StopMatchmaking();
  GameClientMatchmaker::Get()->RefreshMatchList(user);
}

void MainMenu::OnReceiveObserver(const MatchList& list) {
  const MatchListItem* found = nullptr;
  for (const MatchListItem& item : list.items) {
    // The loop runs on after a hit, so the last entry wins if the name is listed twice.
    if (item.username == GameClient::observe_user) found = &item;
  }
  if (found) StartGame(GameType::Observer, found->game_uid, found->game_url, "");
}

void MainMenu::OnClickSoloAsAI(const std::string& groupname) {
  Log::Info("OnClickSoloAsAI");
  if (!RequireSignIn() || !GetAIDeck || !TakePlayerDeck()) return;
  Log::Info("OnClickSoloAsAI deck>{}", GameClient::player_settings.deck.CardsListData());
  // Asked for only after TakePlayerDeck has fetched the player's deck, because the computer's is
  // made to match it.
  GameClient::ai_settings.deck = GetAIDeck();
  GameClient::ai_settings.ai_level = aiLevel == -1 ? GameplayData::Get()->ai_level : aiLevel;
  Log::Info(" GameClient.ai_settings.ai_level={}", GameClient::ai_settings.ai_level);
  DrawOpponentIdentity(aIProfiles);

  // Drawn here and not left to StartGame, because the back end has to be told the same id that the
  // match will run under.
  const std::string uid = NewMatchId();
  const auto start = [this, uid] { StartGame(GameType::Solo, GameMode::Casual, uid); };
  // A local save has no back end to register with.
  if (!web_account) return start();
  Start(AIp2pMatchstart(start, groupname, uid));
}

// The match starts only once the back end has accepted it; a refusal leaves the player in the
// menu. The parameters are taken by value because they must outlive the caller while the request
// is under way.
Task<> MainMenu::AIp2pMatchstart(std::function<void()> onSuccess, std::string groupName, std::string uid) {
  Log::Info("AIp2pMatchstart ");
  const std::optional<int> challenge = Text::Parse(Text::Replace(groupName, "group", ""));
  if (!challenge) {
    Log::Error("The group {} names no challenge", groupName);
    co_return;
  }
  Log::Info("matchid={}", *challenge);
  const AddMatchRequest request{
      .tid = uid, .players = {Authenticator::Get()->Username()}, .mode = "casual", .matchId = *challenge};

  set_waiting(true);
  const WebResponse response =
      co_await ApiClient::Get()->SendPostRequest(ApiClient::Url("/matches/p2p/add/client"), ApiTool::ToJson(request));
  set_waiting(false);
  Log::Info("Match Started! {}{}", Text::FromBool(response.success), response.error);
  if (response.success) onSuccess();
}

// An empty server address goes with these matches, as no matchmaker has named one.
void MainMenu::StartGame(GameType type, GameMode mode, const std::string& uid) {
  if (starting) return;
  GameClient::game_settings.game_type = type;
  GameClient::game_settings.game_mode = mode;
  StartGame(uid.empty() ? NewMatchId() : uid, "");
}

void MainMenu::StartGame(GameType type, const std::string& game_uid, const std::string& server_url,
                         const std::string& group) {
  if (starting) return;
  GameClient::game_settings.game_type = type;
  GameClient::game_settings.group = group;
  StartGame(game_uid, server_url);
}

// All starts end here. The flag is raised before anything else, so a second call can change
// neither the address nor the id while the scene fades.
void MainMenu::StartGame(const std::string& game_uid, const std::string& server_url) {
  if (std::exchange(starting, true)) return;
  GameClient::game_settings.server_url = server_url;
  GameClient::game_settings.game_uid = game_uid;
  GameClientMatchmaker::Get()->Disconnect();
  FadeToScene(GameClient::game_settings.GetScene());
}

}  // namespace DravikEngine::UI
